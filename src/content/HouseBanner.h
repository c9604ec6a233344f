#pragma once
// The house banner in the banner's place: instead of an empty bar, the game's own tips, one at
// a time, each for a few seconds (unscaled time), the second half of the banner a tip ahead of
// the first. The tips are keys of the strings table, shown in the language of the run.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class Text;
} // namespace engine

namespace content {

class HouseBanner : public engine::Component {
public:
    static const std::vector<const char*>& Tips();

    // --- authored ---
    engine::Ref<engine::Text> text;
    int offset = 0; // which tip it starts on
    float secondsPerTip = 6.0f;

    void Start() override;
    void Update() override;

private:
    void ShowTip();

    float shownFor_ = 0;
    std::size_t tip_ = 0;
};

} // namespace content
