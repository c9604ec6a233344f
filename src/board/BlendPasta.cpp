#include "board/BlendPasta.h"

#include "board/PastaManager.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tweens/TweenService.h"

void BlendPasta::Awake() {
    Pasta::Awake();
    restsWhenIdle = false; // its blend follows the board's speed all its life
    meshRenderer = GetComponent<engine::SkinnedMeshRenderer>();
    if (meshRenderer) meshRenderer->shadowCastingMode = engine::ShadowCastingMode::Off;
}

void BlendPasta::MovePasta() {
    Pasta::MovePasta();
    MoveOut();
    if (!meshRenderer || !PastaManager) return;
    float seconds = PastaManager->PastaSpeedInSeconds() / PastaManager->PastaCorrectionSpeedForFarthest;
    engine::SkinnedMeshRenderer* mesh = meshRenderer;
    blendTween = engine::TweenService::Current().To([mesh] { return 0.0f; },
                                                    [mesh](float w) { mesh->SetBlendShapeWeight(0, w); }, 100.0f,
                                                    seconds);
    blendTween.From(0.0f).SetLink(gameObject());
}

void BlendPasta::Update() {
    FollowBoardSpeed(blendTween, blendScale);
    Pasta::Update();
}
