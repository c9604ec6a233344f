#pragma once
// The money pop-ups' flights in a run that draws nothing (the headless runner). A pop-up there
// is only seen through how many are out, so its timeline of three tweens is replaced by the one
// thing that counts: when it ends. The time is kept exactly as the timeline's: a double summed
// from the tweens' float frame times, from the tweens pass after the one in which it started
// when it started in a pass (a cut at the end of a piece's motion), and ends in the tweens phase
// of the frame the timeline would end in. A pop-up destroyed on the way (its scene went away)
// never ends, as its linked timeline is killed with it.

#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <vector>

class MoneyEffect;

namespace engine {
class Engine;
}

class PopupFlights {
public:
    // Starts `effect`'s flight of `seconds`; at its end the pop-up's Land runs.
    static void Start(MoneyEffect& effect, float seconds);
    // Pop-ups in flight (started and not yet landed or gone).
    static std::size_t Count();
    static void ResetStatics();

private:
    static PopupFlights& Instance();
    void Hook(engine::Engine& engine);
    void Advance(float dt);
    void LandEnded(std::size_t moving, std::size_t ended);
    void Shrink(std::size_t end);

    // One place per flight in each list from head_ on, in the order they started. The flights not
    // yet moving (started in this frame's pass) are always the last ones.
    std::size_t head_ = 0;
    std::vector<engine::Ref<MoneyEffect>> effects_;
    std::vector<double> elapsed_;
    std::vector<double> total_;
    std::vector<std::uint64_t> firstFrame_; // the first frame whose tweens pass moves it on
    std::vector<engine::Ref<MoneyEffect>> landing_;
    engine::Engine* hooked_ = nullptr;
    engine::Subscription hook_;
};
