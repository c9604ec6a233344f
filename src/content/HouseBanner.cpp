/*
 * Start picks the first tip from offset, and Update then steps through the list in order, wrapping
 * at its end.
 */
#include "content/HouseBanner.h"

#include "frame/Strings.h"
#include "platform/ui/Text.h"
#include "platform/core/Time.h"

namespace content {

const std::vector<const char*>& HouseBanner::Tips() {
    static const std::vector<const char*> tips = {
        "Tap the board: the knife speeds up for a while",
        "Golden pasta pays double",
        "Every cap you add presses out more pasta",
        "A new mission waits on the missions board every day",
        "Boosts keep working while you watch the board",
        "Fill the board, then buy the next map",
    };
    return tips;
}

void HouseBanner::Start() {
    // The modulo wraps large offsets: with six tips, 7 starts on index 1.
    tip_ = static_cast<std::size_t>(offset) % Tips().size();
    ShowTip();
}

void HouseBanner::Update() {
    shownFor_ += engine::Time::unscaledDeltaTime();
    if (shownFor_ < secondsPerTip) return;
    // Restarting from zero drops any overshoot, so a long frame moves on by one tip, however many
    // intervals it spans.
    shownFor_ = 0;
    tip_ = (tip_ + 1) % Tips().size();
    ShowTip();
}

void HouseBanner::ShowTip() {
    if (engine::Text* t = text.Get()) Mirel::UI::Strings::TextInto(Tips()[tip_], t->text);
}

} // namespace content
