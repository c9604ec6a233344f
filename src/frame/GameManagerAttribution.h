#pragma once
// The attribution milestones behind GameManager::AttributionEvents(): reaching map 10, 20, 30, 40
// or 50 is tracked with that stage's token. Stateless; the attribution service is the run's.

#include <optional>
#include <string_view>

namespace Mirel::Managers {

class GameManagerAttribution {
public:
    GameManagerAttribution() = delete;

    // The token of a milestone stage (the 1-based map number), or nothing for any other stage.
    static std::optional<std::string_view> TokenForStage(int stage);
    // Tracks at most one event: the token of `stage` if it is a milestone; otherwise nothing.
    static void AttributionEvents(int stage);
};

} // namespace Mirel::Managers
