#include "board/SpiralPasta.h"

#include "board/PastaManager.h"
#include "platform/Time.h"

void SpiralPasta::OnEnable() {
    Pasta::OnEnable();
    currentBehaviour = [this] { Turn(); };
}

engine::Quaternion SpiralPasta::GetPastaRotation(engine::Quaternion startRot) {
    // About the piece's own up axis, which is the cap's.
    return startRot * engine::Quaternion::AngleAxis(kStartTurn, engine::Vector3::Up());
}

void SpiralPasta::MovePasta() {
    Pasta::MovePasta();
    MoveOut();
}

void SpiralPasta::Turn() {
    if (!PastaManager) return;
    const auto& pm = *PastaManager;
    float degrees = pm.pastaRotationDegree * pm.KnifeRotationPerSecond() * pm.PastaCorrectionSpeedForFarthest *
                    pm.PastaSpeedFactorForDoubleKnife * pm.globalSpeedFactor * engine::Time::deltaTime();
    transform().Rotate({0, degrees, 0});
}
