#pragma once
// One panel at a time. A panel that opens by itself (the offline earnings, a first-time boost
// offer, the missions board after its minute, the pop-up offers, the review request) asks here
// instead of opening at once. It opens only when no ModalPanel is open and the player has not
// pressed anything (a click, a tap, the back key, a button pressed by name) for half a second, so a click never lands on
// a panel the player has not yet seen; until then it waits. Waiting openings go one a frame, in
// the order of their Kind, and within a kind in the order they asked.
//
// One PanelQueue stands in the main scene; its Update notes the player's presses, hands the back
// key to the top-most panel and opens the next waiting panel. Without one (a test of a single
// component) an opening runs at once.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <functional>
#include <vector>

class PanelQueue : public engine::Component {
public:
    // The order in which waiting panels open.
    enum class Kind { Offline, FirstTime, Missions, Popup, Review };
    static constexpr double kQuietAfterPress = 0.5;

    // Runs `open` now if the way is clear, else at the first frame it is. The opening is dropped
    // if `owner` is destroyed or deactivated before then.
    static void Open(Kind kind, engine::Ref<engine::Component> owner, std::function<void()> open);
    // No panel open, nothing pressed in this frame or the half second before it.
    static bool IsClear();
    static bool IsWaiting(Kind kind);
    // The kinds waiting, in the order they will open.
    static std::vector<Kind> Waiting();
    static const char* Name(Kind kind);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    static void ResetStatics();

private:
    struct Opening {
        Kind kind;
        std::uint64_t asked;
        engine::Ref<engine::Component> owner;
        std::function<void()> open;
    };
    static inline PanelQueue* instance = nullptr;
    static inline std::vector<Opening> waiting;
    static inline std::uint64_t asked = 0;
    static inline double lastPress = -1e300;

    static bool PressedThisFrame();
    static void OpenNext();
};
