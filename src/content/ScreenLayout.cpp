#include "content/ScreenLayout.h"

#include "ui/UI_UpgradePanel.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Screen.h"

namespace content {

void ScreenLayout::Update() {
    const bool wide = engine::Screen::width() > engine::Screen::height();
    if (!applied || wide != landscape) Apply(wide);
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
    if (UI_UpgradePanel* panel = upgradePanel.Get()) {
        panel->closedPosition = landscape ? panelClosedLandscape : panelClosedPortrait;
        // A finished map's panel stays out of sight in the new shape too.
        if (!panel->IsOpen())
            if (auto* rt = panel->GetComponent<engine::RectTransform>()) rt->anchoredPosition = panel->closedPosition;
    }
}

} // namespace content
