// The HUD labels over the board: the map number ("LevelCounter", "关卡 1") at the top, and the
// income meter ("IncomePerSecond", "4.00/秒") under the balance. The income meter lives on its
// label's object for the whole run. Labels catch no taps, so a tap on them reaches the board.
#include "content/MainSceneParts.h"
#include "content/UiBuilder.h"
#include "board/IncomeCalculator.h"
#include "ui/LevelCounterUI.h"
#include "frame/Strings.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace content {

void BuildHud(MainSceneRoots& roots) {
    // Texts already in the language: set after the label is made, which would look them up.
    engine::Text& counter = MakeLabel(roots.canvas, "LevelCounter", {0.5f, 1.0f}, {480, 90}, {0, -70}, "", 56);
    counter.text = Mirel::UI::LevelCounterUI::CounterText(0);
    counter.gameObject().AddComponent<Mirel::UI::LevelCounterUI>().currentLevelText = &counter;
    counter.outline = 0.06f; // readable over the pieces flying behind it

    engine::Text& income = MakeLabel(roots.canvas, "IncomePerSecond", {0.5f, 1.0f}, {520, 80}, {0, -265}, "", 44);
    income.text = Mirel::UI::Strings::Format("{0}/s", {"0.00"});
    income.outline = 0.07f;
    income.gameObject().AddComponent<IncomeCalculator>();
}

} // namespace content
