#pragma once
// A picture on the interface: a sprite named by its id (the window maps ids to pictures; an empty
// id draws a plain rectangle of the colour), optionally drawn as a filled image, of which only
// fillAmount (0 to 1) is drawn: a loading bar, a mission's progress bar, a boost's radial timer.

#include "platform/ui/Graphic.h"

#include <string>

namespace engine {

using Sprite = std::string;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    // Kept within 0..1 (a load progress × 1.111111 may pass 1); a value that is not a number is 0.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1;
};

} // namespace engine
