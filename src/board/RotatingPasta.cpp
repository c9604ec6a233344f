#include "board/RotatingPasta.h"

#include "platform/tweens/TweenService.h"

void RotatingPasta::MovePasta() {
    Pasta::MovePasta();
    pastaTween = engine::TweenService::Current().RotateBy(transform(), engine::Vector3::Right(), kSwing, MotionTime(),
                                                          engine::RotateSpace::Local);
    CutWhenDone(pastaTween);
}
