#pragma once
// The full-screen loading bar over the first map load. It shows its canvas when it starts, fills
// its image with the load's progress each frame (progress stops at 0.9 until the load activates,
// so 0.9 x 1.111111 is just under full), and once the load is done shows full, hides its canvas
// and deactivates its own object for the rest of the run.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Task.h"

namespace engine {
class Canvas;
class Image;
} // namespace engine

class AdditiveSceneController;

class LoadingSlider : public engine::Component {
public:
    static constexpr float number = 1.111111f;

    void Awake() override;
    void Start() override;

private:
    engine::Task FillWhileLoading();

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Image> sliderImage;
    engine::Ref<AdditiveSceneController> sceneController;
};
