#pragma once
// A handful of small pictures, made once and kept hidden, that the interface's answers throw
// around for a moment: coins flying from a payout to the balance, confetti over a new map. Each
// flight is eased and short, catches no pointer and blocks nothing. Sits on an overlay canvas
// of its own; the pieces are its children, in that canvas's reference units.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tweens/TweenEase.h"

#include <vector>

namespace engine {
class Image;
}

namespace content {

class FlyingSprites : public engine::Component {
public:
    struct Flight {
        engine::Vector2 from, to; // reference units of the canvas, from its lower-left corner
        float delay = 0, seconds = 0.35f;
        float arc = 0;     // sideways bulge at mid-flight, units
        float fall = 0;    // units it sinks by the end, on top of its path (confetti)
        float spin = 0;    // flutter: the piece's width swings this fast (confetti)
        engine::Color color{1, 1, 1, 1};
        float size = 40;
        bool shrinkAtEnd = true;
        engine::Ease ease = engine::Ease::InOutQuad;
    };

    // Makes `count` hidden pieces with this sprite ("badge" is a disc).
    void MakePieces(int count, const char* sprite);
    // Starts flights on free pieces (a flight without a free piece is left out).
    void Launch(const std::vector<Flight>& flights);
    int Flying() const;

    void LateUpdate() override;

private:
    struct Piece {
        engine::Ref<engine::Image> image;
        Flight flight;
        float age = -1; // negative: free
    };
    void Place(Piece& piece);

    std::vector<Piece> pieces_;
    int flying_ = 0; // pieces with an age; none most of the time, when the walk is left out
};

} // namespace content
