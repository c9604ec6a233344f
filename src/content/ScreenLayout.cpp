#include "content/ScreenLayout.h"

#include "economy/UI_UpgradePanel.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"

namespace content {

void ScreenLayout::Update() {
    const bool wide = engine::Screen::width() > engine::Screen::height();
    if (!applied || wide != landscape || BandFree() != lowered) Apply(wide);
}

bool ScreenLayout::BandFree() const {
    if (landscape) return false;
    const UI_UpgradePanel* panel = upgradePanel.Get();
    const engine::GameObject* card = completeCard.Get();
    return panel && !panel->IsOpen() && !(card && card->activeInHierarchy());
}

void ScreenLayout::Apply(bool landscapeShape) {
    applied = true;
    landscape = landscapeShape;
    for (const Entry& e : entries) {
        engine::RectTransform* rt = e.element.Get();
        if (!rt) continue;
        const LayoutBox& box = landscape ? e.landscape : e.portrait;
        rt->anchorMin = box.anchorMin;
        rt->anchorMax = box.anchorMax;
        rt->sizeDelta = box.sizeDelta;
        rt->pivot = box.pivot;
        rt->anchoredPosition = box.anchoredPosition;
    }
    lowered = BandFree();
    if (lowered) {
        for (const auto& ref : lowerIntoBand)
            if (engine::RectTransform* rt = ref.Get()) rt->anchoredPosition.y -= bandDepth;
        if (engine::RectTransform* area = boardArea.Get()) {
            area->sizeDelta.y += bandDepth;
            area->anchoredPosition.y -= bandDepth * 0.5f;
        }
    }
    if (UI_UpgradePanel* panel = upgradePanel.Get()) {
        panel->closedPosition = landscape ? panelClosedLandscape : panelClosedPortrait;
        // A finished map's panel stays out of sight in the new shape too.
        if (!panel->IsOpen())
            if (auto* rt = panel->GetComponent<engine::RectTransform>()) rt->anchoredPosition = panel->closedPosition;
    }
}

} // namespace content
