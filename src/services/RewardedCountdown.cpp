#include "services/RewardedCountdown.h"

#include "frame/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/core/Time.h"

#include <cmath>
#include <string>

void RewardedCountdown::OnEnable() {
    remaining = seconds > 0.0 ? seconds : 0.0;
    Show();
}

void RewardedCountdown::Update() {
    if (remaining <= 0.0) return;
    remaining -= engine::Time::unscaledDeltaTime();
    if (remaining < 0.0) remaining = 0.0;
    Show();
}

void RewardedCountdown::Show() {
    if (auto* button = watchButton.Get()) button->interactable = remaining <= 0.0;
    if (auto* caption = watchCaption.Get())
        caption->text = remaining <= 0.0 ? Mirel::UI::Strings::Text("Watch")
                                         : Mirel::UI::Strings::Format("Watch in {0}", {std::to_string(static_cast<int>(std::ceil(remaining)))});
}
