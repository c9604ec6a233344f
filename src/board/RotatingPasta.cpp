#include "board/RotatingPasta.h"

#include "platform/TweenService.h"

void RotatingPasta::MovePasta() {
    Pasta::MovePasta();
    pastaTween = engine::TweenService::Current().RotateBy(transform(), engine::Vector3::Right(), kSwing, MotionTime(),
                                                          engine::RotateSpace::Local);
    CutWhenDone(pastaTween);
}
