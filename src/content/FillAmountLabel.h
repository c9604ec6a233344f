#pragma once
// Authored readout of a filled image: writes the image's fill (0 to 1) into a label with two
// decimals ("0.15") after each frame's updates, so a mission row's bar can be read as a number
// by the runner's state and by a player looking closely.

#include "platform/Component.h"
#include "platform/Object.h"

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
