#pragma once
// Fits the view of the board into the window. The game's camera is posed for a phone's 9:16
// screen; a window of any other shape would cut the board or waste space. Each game frame this
// finds the board the camera looks at (its rings' centre and the outermost open ring with its
// caps), moves the camera along its own line of sight so that circle fits the screen rectangle
// of "BoardArea" (the free space between the HUD and the panels, laid out by the game), and
// shifts the picture so the point the camera looks at lands in that rectangle's middle. The
// game's own camera is left alone: the headless game never sees any of this.

#include "platform/render/CameraPose.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Rect.h"

#include <optional>

namespace engine {
class RectTransform;
}

namespace app {

struct FramedView {
    engine::CameraPose pose;
    // Added to normalised device x and y after projection.
    engine::Vector2 ndcShift;
    // The board's area in screen pixels (lower-left origin), when the game names one.
    std::optional<engine::Rect> area;
};

class BoardFraming {
public:
    // The fitted view for this game frame; dt eases changes of distance (a ring opening, the
    // other board coming nearer in a map switch) instead of jumping.
    void Update(float dt, const engine::CameraPose& pose, engine::Vector2 screen);
    // The view to draw with; the game's camera pose until the first Update.
    const FramedView& view() const { return view_; }

    // The fit itself, for a known board: the distance along the line of sight from `aim` (where
    // the line meets the board) at which the circle lies inside `area` (screen pixels).
    struct Board {
        engine::Vector3 centre, normal;
        float radius = 0;
    };
    static float FitDistance(const engine::CameraPose& pose, engine::Vector2 screen, const engine::Rect& area,
                             const Board& board, engine::Vector3 aim);

private:
    bool FindBoard(const engine::CameraPose& pose, Board& board) const;
    // The area clipped to the screen; nothing when the game names none or it is too small.
    std::optional<engine::Rect> FindArea(engine::Vector2 screen);

    engine::Ref<engine::RectTransform> areaElement_; // looked up by name once, again if it goes
    FramedView view_;
    float distance_ = 0;
    bool settled_ = false;
};

} // namespace app
