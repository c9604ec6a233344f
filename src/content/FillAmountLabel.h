#pragma once
// Authored readout of a filled image: writes the image's fill (0 to 1) into a label after each
// frame's updates, with two decimals ("0.15") or as `format` words it (a mission row's bar reads
// as the count it stands for, "9/75"), for the runner's state and for the player alike.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace content {

class FillAmountLabel : public engine::Component {
public:
    engine::Ref<engine::Image> source;
    engine::Ref<engine::Text> label;
    // Optional; Format when empty.
    std::function<std::string(float)> format;

    static std::string Format(float fill);

    void Start() override { LateUpdate(); }
    void LateUpdate() override;

private:
    // Formatted again only when the fill changes (bit for bit): formatting it every frame cost
    // more than the rest of the mission rows.
    float shownFill_ = 0;
    std::string shownText_;
};

} // namespace content
