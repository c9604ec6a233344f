// A piece hands the board's speed to its motion only when the speed or the motion changes, and
// looks for the floor only once it can have fallen: what these shortcuts skip must never be missed.
#include "BoardWorld.h"

#include "board/PastaCap.h"
#include "board/PastaPool.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

Pasta& SendMovingPiece(BoardWorld& w) {
    PastaCap& cap = *w.board->CapList()[0];
    cap.spawnGolden = false;
    std::vector<Pasta*> before = w.PiecesOut();
    cap.OnTriggerExit(*w.board->ActiveKnife->BladeCollider());
    for (Pasta* p : w.PiecesOut())
        if (std::find(before.begin(), before.end(), p) == before.end()) return *p;
    throw std::runtime_error("no piece was sent");
}

float BoardSpeed(const PastaManager& b) { return b.globalSpeedFactor * b.PastaSpeedFactorForDoubleKnife; }

} // namespace

// Each row changes the board's speed between frames, as an upgrade, a boost or a test would; the
// motion must run at the new speed in the very next frame, also when it returns to an old value.
TEST(PastaMotionSpeed, AChangedBoardSpeedReachesTheMotionInTheNextFrame) {
    struct Change {
        float global, doubleKnife;
    };
    const Change changes[] = {{1.0f, 1.0f}, {2.5f, 1.0f}, {2.5f, 4.0f}, {1.0f, 4.0f}, {1.0f, 1.0f}, {2.5f, 1.0f}};
    BoardWorld w;
    w.Step();
    Pasta& piece = SendMovingPiece(w);
    w.Step(kFrame, 3);
    for (const Change& c : changes) {
        SCOPED_TRACE(testing::Message() << c.global << " x " << c.doubleKnife);
        w.board->globalSpeedFactor = c.global;
        w.board->PastaSpeedFactorForDoubleKnife = c.doubleKnife;
        const float before = piece.pastaTween.Elapsed();
        w.Step();
        EXPECT_EQ(piece.pastaTween.TimeScale(), BoardSpeed(*w.board));
        EXPECT_NEAR(piece.pastaTween.Elapsed() - before, kFrame * BoardSpeed(*w.board), 1e-5f);
    }
}

// A piece resting on its way out, its motion following the board's speed: a write of the speed
// with SpeedChanged halfway through a frame (as the second knife's spin starting, in the tweens
// before the motion's turn) leaves that frame at the old speed, as a piece that handed its motion
// the speed in its Update would have; the next frame plays at the new one.
TEST(PastaMotionSpeed, ASpeedWrittenHalfwayThroughAFrameReachesTheMotionInTheNextFrame) {
    BoardWorld w;
    w.Step();
    float mark = 0;
    w.tweens->To(mark, 1, 0).SetDelay(2.5f * kFrame).OnComplete([&w] {
        w.board->PastaSpeedFactorForDoubleKnife *= 4;
        w.board->SpeedChanged();
    });
    Pasta& piece = SendMovingPiece(w);
    w.Step(kFrame, 2);
    const float speed = BoardSpeed(*w.board);
    for (const float expected : {speed, speed * 4, speed * 4}) {
        const float before = piece.pastaTween.Elapsed();
        w.Step();
        ASSERT_TRUE(piece.pastaTween.IsActive());
        EXPECT_EQ(piece.pastaTween.TimeScale(), expected);
        EXPECT_NEAR(piece.pastaTween.Elapsed() - before, kFrame * expected, 1e-6f);
    }
}

// The speed a piece last handed on belongs to its old motion: the same piece sent out again, at
// the same board speed, must give its new motion that speed too.
TEST(PastaMotionSpeed, APieceSentOutAgainGivesItsNewMotionTheUnchangedSpeed) {
    BoardWorld w;
    w.Step();
    w.board->globalSpeedFactor = 3.0f;
    Pasta& piece = SendMovingPiece(w);
    w.Step(kFrame, 2);
    ASSERT_EQ(piece.pastaTween.TimeScale(), 3.0f);
    piece.CustomDisable(); // back to its pool without a cut, as a map switch does
    ASSERT_FALSE(piece.gameObject().activeSelf());
    Pasta& again = SendMovingPiece(w);
    ASSERT_EQ(&again, &piece) << "the pool hands the same piece out again";
    w.Step();
    EXPECT_EQ(piece.pastaTween.TimeScale(), 3.0f);
    EXPECT_NEAR(piece.pastaTween.Elapsed(), kFrame * 3.0f, 1e-5f);
}

// A piece still coming out of its cap skips the floor only when its whole motion is well above
// it; a board placed below the floor loses its pieces at once, cut or not, as before.
TEST(PastaMotionSpeed, APieceBelowTheFloorGoesBackWhetherCutOrNot) {
    for (float boardY : {0.0f, -300.0f}) {
        SCOPED_TRACE(boardY);
        BoardWorld w;
        w.board->transform().SetPosition({0, boardY, 0}); // before the caps take their places
        w.Step();
        Pasta& piece = SendMovingPiece(w);
        ASSERT_TRUE(piece.gameObject().activeSelf());
        w.Step(kFrame, 3);
        ASSERT_TRUE(piece.pastaTween.IsActive() || boardY < 0) << "the piece is still coming out";
        EXPECT_EQ(piece.gameObject().activeSelf(), boardY == 0.0f);
    }
}

// A piece that is made active without being sent out by a cap has no motion to vouch for it.
TEST(PastaMotionSpeed, APieceTakenFromItsPoolWithoutAMotionStillWatchesTheFloor) {
    BoardWorld w;
    w.Step();
    Pasta& piece = SendMovingPiece(w);
    w.Step();
    piece.CustomDisable();
    Pasta* taken = w.board->PastaPool()->Get();
    ASSERT_EQ(taken, &piece);
    taken->pastaPool = w.board->PastaPool();
    taken->transform().SetPosition({0, -150, 0});
    w.Step(kFrame, 2);
    EXPECT_FALSE(taken->gameObject().activeSelf());
}

// A piece cut and then sent out again while still active (without going back to its pool first)
// follows the board's speed with its new motion.
TEST(PastaMotionSpeed, APieceSentOutAgainAfterItsCutFollowsTheSpeedOnceMore) {
    BoardWorld w;
    w.Step();
    Pasta& piece = SendMovingPiece(w);
    w.Run(w.board->PastaSpeedInSeconds() + 0.1f); // out and cut
    ASSERT_FALSE(piece.pastaTween.IsActive());
    ASSERT_TRUE(piece.gameObject().activeSelf()) << "still falling";
    w.board->globalSpeedFactor = 2.0f;
    PastaCap& cap = *w.board->CapList()[0];
    piece.Initialize(cap.StartPosition(), cap.transform().rotation(), 1.0f);
    w.Step();
    EXPECT_EQ(piece.pastaTween.TimeScale(), 2.0f);
}
