#include "frame/GameManagerAttribution.h"

#include "platform/services/IAttribution.h"
#include "platform/core/Services.h"

#include <array>
#include <utility>

namespace Mirel::Managers {

namespace {
// In the order the stages are tested.
constexpr std::array<std::pair<int, std::string_view>, 5> kMilestones{{
    {10, "t4qzra"},
    {20, "h7lmxe"},
    {30, "w2bsko"},
    {40, "j8ycvn"},
    {50, "f3pdul"},
}};
} // namespace

std::optional<std::string_view> GameManagerAttribution::TokenForStage(int stage) {
    for (const auto& [milestone, token] : kMilestones)
        if (stage == milestone) return token;
    return std::nullopt;
}

void GameManagerAttribution::AttributionEvents(int stage) {
    engine::IAttribution* attribution = engine::Services::attribution;
    if (!attribution) return;
    if (auto token = TokenForStage(stage)) attribution->TrackEvent(*token);
}

} // namespace Mirel::Managers
