#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/ScriptedInputSource.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct InputFixture : ::testing::Test {
    void SetUp() override { Input::ResetStatics(); }
    void TearDown() override { Input::ResetStatics(); }

    static PointerEvent Ev(PointerEventType t, float x, float y, int id = 0) { return {t, id, {x, y}}; }
    static void Frame(std::vector<PointerEvent> events = {}) { Input::Feed(events, {}, 1.0f / 60); }
    // "D" down this frame, "H" held, "U" up this frame, "-" nothing, for mouse button 0.
    static std::string Button0() {
        if (Input::GetMouseButtonDown(0)) return Input::GetMouseButtonUp(0) ? "DU" : "D";
        if (Input::GetMouseButtonUp(0)) return "U";
        return Input::GetMouseButton(0) ? "H" : "-";
    }
};

using D = PointerEventType;

} // namespace

TEST_F(InputFixture, PrimaryButtonGoesDownIsHeldAndGoesUpOnePerFrame) {
    struct Case {
        const char* what;
        std::vector<std::vector<PointerEvent>> frames;
        std::vector<std::string> seen;
    } cases[] = {
        {"press over three frames",
         {{Ev(D::Down, 1, 1)}, {}, {Ev(D::Up, 1, 1)}, {}},
         {"D", "H", "U", "-"}},
        {"down and up between two frames",
         {{Ev(D::Down, 1, 1), Ev(D::Up, 1, 1)}, {}, {}},
         {"D", "U", "-"}},
        {"double tap in one batch",
         {{Ev(D::Down, 1, 1), Ev(D::Up, 1, 1), Ev(D::Down, 2, 2), Ev(D::Up, 2, 2)}, {}, {}, {}, {}},
         {"D", "U", "D", "U", "-"}},
        {"mouse drives it too", {{Ev(D::Down, 1, 1, PointerEvent::kMouse)}, {Ev(D::Up, 1, 1, PointerEvent::kMouse)}}, {"D", "U"}},
        {"second finger does not", {{Ev(D::Down, 1, 1, 1)}, {Ev(D::Up, 1, 1, 1)}}, {"-", "-"}},
        {"a lift never pressed", {{Ev(D::Up, 1, 1)}, {}}, {"-", "-"}},
        {"cancel ends the press", {{Ev(D::Down, 1, 1)}, {Ev(D::Cancel, 1, 1)}, {}}, {"D", "U", "-"}},
    };
    for (const Case& c : cases) {
        Input::ResetStatics();
        std::vector<std::string> seen;
        for (const auto& f : c.frames) {
            Frame(f);
            seen.push_back(Button0());
        }
        EXPECT_EQ(seen, c.seen) << c.what;
    }
}

TEST_F(InputFixture, TouchPhasesFollowTheFinger) {
    Frame({Ev(D::Down, 10, 10)});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Frame({Ev(D::Move, 15, 10), Ev(D::Move, 20, 13)});
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.deltaPosition, (Vector2{10, 3}));
    EXPECT_EQ(t.position, (Vector2{20, 13}));
    Frame({Ev(D::Down, 500, 500, 1)});
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Frame({Ev(D::Up, 20, 13), Ev(D::Cancel, 500, 500, 1)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
    EXPECT_EQ(Input::GetTouch(-1).phase, TouchPhase::Canceled);
}

TEST_F(InputFixture, MouseIsNoTouchAndPositionStaysAfterRelease) {
    Frame({Ev(D::Move, 30, 40, PointerEvent::kMouse)});
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), (Vector3{30, 40, 0}));
    Frame({Ev(D::Down, 50, 60)});
    Frame({Ev(D::Up, 70, 80)});
    Frame();
    EXPECT_EQ(Input::mousePosition(), (Vector3{70, 80, 0}));
}

TEST_F(InputFixture, ScreenSizeComesFromTheSourceAndReferenceUnitsFollowIt) {
    Input::Feed({Ev(D::Move, 270, 480)}, {540, 960}, 0.016f);
    EXPECT_EQ(Input::screenWidth(), 540);
    EXPECT_EQ(Input::screenHeight(), 960);
    EXPECT_EQ(Input::mousePositionReference(), (Vector2{540, 960}));
    EXPECT_EQ(Input::ReferenceToScreen({1080, 1920}), (Vector2{540, 960}));
    Input::Feed({}, {0, -5}, 0.016f); // a minimised window
    EXPECT_EQ(Input::screenWidth(), 1);
    EXPECT_EQ(Input::screenHeight(), 1);
}

TEST_F(InputFixture, ScriptedTapAndDragThroughTheEngine) {
    Time::ResetStatics();
    Engine engine;
    ScriptedInputSource source;
    Subscription attached = Input::Attach(engine, source);
    std::vector<std::string> seen;
    std::vector<float> xs;
    auto run = [&](int frames, float dt) {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(dt);
            seen.push_back(Button0());
            xs.push_back(Input::mousePosition().x);
        }
    };
    source.Tap({100, 200});
    EXPECT_FALSE(source.idle());
    run(3, 0.1f);
    EXPECT_EQ(seen, (std::vector<std::string>{"D", "U", "-"}));
    EXPECT_TRUE(source.idle());

    seen.clear();
    xs.clear();
    source.Drag({0, 0}, {100, 0}, 0.4f);
    run(7, 0.1f);
    EXPECT_EQ(seen, (std::vector<std::string>{"D", "H", "H", "H", "H", "U", "-"}));
    std::vector<float> expectedX{0, 25, 50, 75, 100, 100, 100};
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expectedX[i], 1e-3f) << i;
    EXPECT_FALSE(source.held());

    // A frame longer than the whole drag arrives at its end at once.
    seen.clear();
    source.Drag({0, 0}, {100, 0}, 0.1f);
    run(4, 0.25f);
    EXPECT_EQ(seen, (std::vector<std::string>{"D", "H", "U", "-"}));
    EXPECT_EQ(Input::mousePosition().x, 100);
}

TEST_F(InputFixture, ScriptedStepsQueueBehindEachOther) {
    ScriptedInputSource source({1080, 1920}, 0);
    source.PointerDown({10, 10});
    source.MoveTo({20, 20});
    source.PointerUp();
    std::vector<PointerEvent> out;
    source.Poll(0.016f, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[2].type, PointerEventType::Up);
    EXPECT_EQ(out[2].position, (Vector2{20, 20})); // lifted where it was
    Frame(out);
    EXPECT_EQ(Button0(), "D");
    EXPECT_EQ(Input::mousePosition(), (Vector3{20, 20, 0}));
    Frame();
    EXPECT_EQ(Button0(), "U");
}

// Steps queued while earlier ones are still being delivered wait behind them, and a source that
// has drained takes new steps as at first.
TEST_F(InputFixture, ScriptedStepsQueuedMidwayAndAfterDrainingKeepTheirOrder) {
    ScriptedInputSource source({1080, 1920}, 0);
    std::string seen;
    auto poll = [&] {
        std::vector<PointerEvent> out;
        source.Poll(0.05f, out);
        for (const PointerEvent& e : out) seen += e.type == D::Down ? 'D' : e.type == D::Up ? 'U' : 'M';
        seen += '|';
    };
    source.Drag({0, 0}, {100, 0}, 0.1f);
    poll(); // down
    poll(); // half way
    source.Tap({5, 5});
    while (!source.idle()) poll();
    EXPECT_EQ(seen, "D|M|M|U|D|U|");
    EXPECT_EQ(source.position(), (Vector2{5, 5}));
    seen.clear();
    source.Tap({7, 7});
    while (!source.idle()) poll();
    EXPECT_EQ(seen, "D|U|");
    EXPECT_FALSE(source.held());
}
