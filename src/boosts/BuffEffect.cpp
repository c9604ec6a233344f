#include "boosts/BuffEffect.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <cmath>

void BuffEffect::Update() {
    if (!turnBegun) {
        turnBegun = true;
        startRotation = transform().localRotation;
    }
    turnedDegrees = std::fmod(turnedDegrees + static_cast<double>(degreesPerSecond * engine::Time::deltaTime()), 360.0);
    // About the object's own forward axis, as Rotate({0, 0, angle}) would turn it.
    transform().localRotation =
        startRotation * engine::Quaternion::AngleAxis(static_cast<float>(turnedDegrees), engine::Vector3::Forward());
}
