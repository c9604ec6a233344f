#include "boosts/BuffEffect.h"

#include "platform/Time.h"
#include "platform/Transform.h"

void BuffEffect::Update() { transform().Rotate({0.0f, 0.0f, degreesPerSecond * engine::Time::deltaTime()}); }
