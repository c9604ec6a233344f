/*
 * Drives the loading bar from the first map load, using a task that wakes once a frame. Awake
 * gathers the canvas, image and scene controller that the task started in Start relies on.
 */
#include "ui/LoadingSlider.h"

#include "frame/AdditiveSceneController.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

void LoadingSlider::Awake() {
    canvas = GetComponent<engine::Canvas>();
    sliderImage = GetComponentInChildren<engine::Image>();
    sceneController = engine::Engine::Current().FindFirst<AdditiveSceneController>();
}

void LoadingSlider::Start() { (void)StartTask(FillWhileLoading()); }

engine::Task LoadingSlider::FillWhileLoading() {
    if (canvas) canvas->SetEnabled(true);
    for (;;) {
        // No controller or no load (a build without maps): nothing to wait for.
        const auto* op = sceneController ? sceneController->firstTimeLoadOp.get() : nullptr;
        // The load must exist by the first pass: with no operation the loop ends at once and the
        // bar closes.
        if (!op || op->isDone) break;
        if (sliderImage) sliderImage->SetFillAmount(op->progress * number);
        co_await engine::NextFrame{};
    }
    // The loop leaves before drawing a finished load, so the full bar is set here.
    if (sliderImage) sliderImage->SetFillAmount(1);
    if (canvas) canvas->SetEnabled(false);
    gameObject().SetActive(false);
}
