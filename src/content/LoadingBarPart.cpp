// "LoadingBar": a full-screen cover with a bar that fills while the first map loads. The fill
// comes first under the bar's object (the loading slider takes the first image it finds) and
// is drawn over the backdrop through its own canvas order.
#include "content/MainSceneParts.h"
#include "ui/LoadingSlider.h"
#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {

void BuildLoadingBar(MainSceneRoots& roots) {
    constexpr int coverOrder = 1000; // above every panel
    engine::GameObject& bar = roots.canvas.CreateChild("LoadingBar");
    bar.AddComponent<engine::RectTransform>().StretchToParent();
    auto& canvas = bar.AddComponent<engine::Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = coverOrder;

    engine::GameObject& fill = bar.CreateChild("LoadingBar.Fill");
    fill.AddComponent<engine::RectTransform>().SetBox({0.5f, 0.3f}, {800, 48});
    auto& fillCanvas = fill.AddComponent<engine::Canvas>();
    fillCanvas.overrideSorting = true;
    fillCanvas.sortingOrder = coverOrder + 1;
    auto& image = fill.AddComponent<engine::Image>();
    image.type = engine::ImageType::Filled;
    image.fillMethod = engine::FillMethod::Horizontal;
    image.color = {0.98f, 0.84f, 0.36f, 1};
    image.SetFillAmount(0);

    engine::GameObject& backdrop = bar.CreateChild("LoadingBar.Backdrop");
    backdrop.AddComponent<engine::RectTransform>().StretchToParent();
    backdrop.AddComponent<engine::Image>().color = {0.12f, 0.09f, 0.07f, 1};

    bar.AddComponent<LoadingSlider>();
}

} // namespace content
