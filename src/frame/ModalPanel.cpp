/*
 * Keeps a shared list of the panels between their Awake and OnDestroy, and answers from it which
 * are open and which lies on top. Open state and draw order are worked out on each call rather
 * than stored, so they follow canvas changes. PressBack relies on TopOpen, which in turn relies on
 * IsOpen and DrawOrder.
 */
#include "frame/ModalPanel.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticResets.h"

#include <algorithm>
#include <vector>

namespace {
// In the order the panels awoke, which is the order the scene builder made them.
std::vector<engine::Ref<ModalPanel>>& Panels() {
    static std::vector<engine::Ref<ModalPanel>> panels;
    return panels;
}
const bool registered = engine::StaticResets::Add(&ModalPanel::ResetStatics);
} // namespace

void ModalPanel::ResetStatics() { Panels().clear(); }

void ModalPanel::Awake() { Panels().emplace_back(this); }

void ModalPanel::OnDestroy() {
    std::erase_if(Panels(), [this](const engine::Ref<ModalPanel>& p) { return !p || p.Get() == this; });
}

bool ModalPanel::IsOpen() const {
    // An inactive object counts as closed even if its canvas is shown.
    if (!gameObject().activeInHierarchy()) return false;
    const engine::Canvas* c = canvas.Get();
    return c ? c->isShown() : engine::Canvas::IsElementShown(*this);
}

int ModalPanel::DrawOrder() const {
    if (const engine::Canvas* c = canvas.Get()) return c->effectiveSortingOrder();
    const engine::Canvas* above = engine::Canvas::FindCanvasOf(gameObject());
    return above ? above->effectiveSortingOrder() : 0;
}

bool ModalPanel::AnyOpen() {
    return std::any_of(Panels().begin(), Panels().end(), [](const engine::Ref<ModalPanel>& p) { return p && p->IsOpen(); });
}

ModalPanel* ModalPanel::TopOpen() {
    ModalPanel* top = nullptr;
    for (const auto& ref : Panels()) {
        ModalPanel* p = ref.Get();
        // With orders 5, 7 and 7 the third panel wins, because >= lets a later equal replace an
        // earlier one.
        if (p && p->IsOpen() && (!top || p->DrawOrder() >= top->DrawOrder())) top = p;
    }
    return top;
}

bool ModalPanel::PressBack() {
    ModalPanel* top = TopOpen();
    engine::Button* button = top ? top->closeButton.Get() : nullptr;
    // The key is not passed on to a panel underneath.
    if (!button || !button->IsInteractable() || !engine::Canvas::IsElementShown(*button)) return false;
    button->Click();
    return true;
}
