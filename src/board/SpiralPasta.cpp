#include "board/SpiralPasta.h"

#include "board/PastaManager.h"
#include "platform/core/Time.h"

#include <cmath>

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
    turnedDegrees = 0;
    startRotation = transform().localRotation;
    MoveOut();
}

void SpiralPasta::Turn() {
    if (!PastaManager) return;
    const auto& pm = *PastaManager;
    float degrees = pm.pastaRotationDegree * pm.KnifeRotationPerSecond() * pm.PastaCorrectionSpeedForFarthest *
                    pm.PastaSpeedFactorForDoubleKnife * pm.globalSpeedFactor * engine::Time::deltaTime();
    turnedDegrees = std::fmod(turnedDegrees + static_cast<double>(degrees), 360.0);
    transform().localRotation =
        startRotation * engine::Quaternion::AngleAxis(static_cast<float>(turnedDegrees), engine::Vector3::Up());
}
