#include "frame/AdditiveSceneController.h"
#include "frame/CustomHookRegistry.h"
#include "frame/ICustomAwakeUser.h"
#include "frame/ICustomDisableUser.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

std::vector<std::string> calls;

struct Awaker : ICustomAwakeUser {
    std::string tag;
    std::function<void()> inside;
    explicit Awaker(std::string t) : tag(std::move(t)) {}
    void CustomAwake() override {
        calls.push_back(tag);
        if (inside) inside();
    }
};

// A pooled piece: going back to its pool inside its custom disable removes it from the list.
struct PooledPiece : ICustomDisableUser {
    std::string tag;
    explicit PooledPiece(std::string t) : tag(std::move(t)) {}
    void CustomDisable() override {
        calls.push_back(tag);
        UnsubscribeFromList(this);
    }
};
struct Keeper : ICustomDisableUser {
    std::string tag;
    explicit Keeper(std::string t) : tag(std::move(t)) {}
    void CustomDisable() override { calls.push_back(tag); }
};

struct CustomHookRegistryTest : ::testing::Test {
    void SetUp() override {
        calls.clear();
        CustomHookRegistry::ResetStatics();
    }
    void TearDown() override { CustomHookRegistry::ResetStatics(); }
    static void WalkAwake() {
        CustomHookRegistry::AwakeUsers().Walk("CustomAwake", [](ICustomAwakeUser& u) { u.CustomAwake(); });
    }
    static void WalkDisable() {
        CustomHookRegistry::DisableUsers().Walk("CustomDisable", [](ICustomDisableUser& u) { u.CustomDisable(); });
    }
    using V = std::vector<std::string>;
};

} // namespace

TEST_F(CustomHookRegistryTest, UsersRunInReverseOrderOfSubscription) {
    Awaker a("A"), b("B"), c("C");
    for (auto* u : {&a, &b, &c}) ICustomAwakeUser::SubscribeToList(u);
    WalkAwake();
    EXPECT_EQ(calls, (V{"C", "B", "A"}));
}

TEST_F(CustomHookRegistryTest, EverySelfRemovingPieceIsCalledOnceAndLeavesTheList) {
    PooledPiece p1("p1"), p2("p2"), p3("p3");
    Keeper boost("boost"), panel("panel");
    ICustomDisableUser::SubscribeToList(&boost);
    ICustomDisableUser::SubscribeToList(&p1);
    ICustomDisableUser::SubscribeToList(&p2);
    ICustomDisableUser::SubscribeToList(&panel);
    ICustomDisableUser::SubscribeToList(&p3);
    WalkDisable();
    EXPECT_EQ(calls, (V{"p3", "panel", "p2", "p1", "boost"}));
    const auto& list = AdditiveSceneController::CustomDisableUsers();
    ASSERT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.At(0), &boost);
    EXPECT_EQ(list.At(1), &panel);
}

TEST_F(CustomHookRegistryTest, UserSubscribedDuringWalkWaitsForTheNextWalk) {
    Awaker a("A"), late("late");
    a.inside = [&] { ICustomAwakeUser::SubscribeToList(&late); };
    ICustomAwakeUser::SubscribeToList(&a);
    WalkAwake();
    EXPECT_EQ(calls, (V{"A"}));
    a.inside = nullptr;
    calls.clear();
    WalkAwake();
    EXPECT_EQ(calls, (V{"late", "A"}));
}

TEST_F(CustomHookRegistryTest, ReEnabledUserMovesToTheEndAndDoubleSubscriptionCallsTwice) {
    Awaker a("A"), b("B");
    ICustomAwakeUser::SubscribeToList(&a);
    ICustomAwakeUser::SubscribeToList(&b);
    // Disabled and enabled again: leaves its place and comes back last.
    ICustomAwakeUser::UnsubscribeFromList(&a);
    ICustomAwakeUser::SubscribeToList(&a);
    WalkAwake();
    EXPECT_EQ(calls, (V{"A", "B"}));

    calls.clear();
    ICustomAwakeUser::SubscribeToList(&b); // no check for an earlier entry
    WalkAwake();
    EXPECT_EQ(calls, (V{"B", "A", "B"}));
    ICustomAwakeUser::UnsubscribeFromList(&b); // removes the first entry only
    ICustomAwakeUser::UnsubscribeFromList(&b);
    ICustomAwakeUser::UnsubscribeFromList(&b); // none left: nothing happens
    EXPECT_EQ(AdditiveSceneController::CustomAwakeUsers().Count(), 1u);
}

TEST_F(CustomHookRegistryTest, HookThatThrowsIsLoggedAndTheWalkGoesOn) {
    engine::LogCapture log;
    Awaker a("A"), b("B");
    b.inside = [] { throw std::runtime_error("broken board"); };
    ICustomAwakeUser::SubscribeToList(&a);
    ICustomAwakeUser::SubscribeToList(&b);
    WalkAwake();
    EXPECT_EQ(calls, (V{"B", "A"}));
    EXPECT_TRUE(log.Contains("broken board"));
}

TEST_F(CustomHookRegistryTest, DestroyedComponentThatNeverUnsubscribedIsDroppedNotCalled) {
    struct Forgetful : engine::Component, ICustomAwakeUser {
        void OnEnable() override { SubscribeToList(this); }
        void CustomAwake() override { calls.push_back("forgetful"); }
    };
    engine::Engine engine;
    engine.scenes().SetBuildList({{"Scenes/Main", nullptr}});
    engine::Scene* scene = engine.scenes().LoadSceneNow(0);
    engine::GameObject& go = scene->CreateObject("f");
    go.AddComponent<Forgetful>();
    engine.DestroyNow(go);
    engine::LogCapture log;
    WalkAwake();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(AdditiveSceneController::CustomAwakeUsers().Count(), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(CustomHookRegistryTest, NewUserAtTheAddressOfAForgottenOneLeavesWhenItUnsubscribes) {
    struct Tracked : engine::Object, ICustomAwakeUser {
        void CustomAwake() override { calls.push_back("tracked"); }
    };
    alignas(Tracked) unsigned char storage[sizeof(Tracked)];
    auto* first = new (storage) Tracked;
    ICustomAwakeUser::SubscribeToList(first);
    first->~Tracked(); // destroyed without unsubscribing
    auto* second = new (storage) Tracked; // same address
    ICustomAwakeUser::SubscribeToList(second);
    ICustomAwakeUser::UnsubscribeFromList(second);
    EXPECT_EQ(AdditiveSceneController::CustomAwakeUsers().Count(), 0u);
    WalkAwake();
    EXPECT_TRUE(calls.empty());
    second->~Tracked();
}

// Pieces come and go all game long: whatever the order in which they leave (which leaves holes
// that are later closed up), the walk and the list read as a plain list of the users still in
// it, in the order they joined.
TEST_F(CustomHookRegistryTest, ListAfterManyComingsAndGoingsIsThePlainListOfWhoIsLeft) {
    std::vector<std::unique_ptr<Awaker>> users;
    for (int i = 0; i < 12; ++i) users.push_back(std::make_unique<Awaker>("u" + std::to_string(i)));
    std::vector<Awaker*> model; // the list as it should read
    std::uint32_t seed = 7;
    auto next = [&seed](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    auto& list = CustomHookRegistry::AwakeUsers();
    for (int step = 0; step < 600; ++step) {
        Awaker* u = users[next(12)].get();
        if (next(5) < 2) {
            ICustomAwakeUser::SubscribeToList(u);
            model.push_back(u);
        } else {
            ICustomAwakeUser::UnsubscribeFromList(u);
            auto it = std::find(model.begin(), model.end(), u);
            if (it != model.end()) model.erase(it);
        }
        ASSERT_EQ(list.Count(), model.size()) << "step " << step;
        if (step % 25 != 0) continue;
        for (std::size_t i = 0; i < model.size(); ++i) ASSERT_EQ(list.At(i), model[i]) << "step " << step;
        calls.clear();
        WalkAwake();
        V expected;
        for (auto it = model.rbegin(); it != model.rend(); ++it) expected.push_back((*it)->tag);
        ASSERT_EQ(calls, expected) << "step " << step;
    }
}

// A hook that sends away a user the walk has not reached yet: that user is not called, and the
// others are called once each.
TEST_F(CustomHookRegistryTest, UserSentAwayByAnotherHookIsNotCalledAndNoneIsCalledTwice) {
    Awaker a("A"), b("B"), c("C");
    c.inside = [&] { ICustomAwakeUser::UnsubscribeFromList(&a); };
    for (auto* u : {&a, &b, &c}) ICustomAwakeUser::SubscribeToList(u);
    WalkAwake();
    EXPECT_EQ(calls, (V{"C", "B"}));
    EXPECT_EQ(AdditiveSceneController::CustomAwakeUsers().Count(), 2u);
}

// Whether a user is an engine object (and where that part of it lies) is remembered per user type:
// users of kinds laid out differently, subscribing in turn, are each tracked as what they are.
TEST_F(CustomHookRegistryTest, UsersOfDifferentKindsInTurnAreEachTrackedAsWhatTheyAre) {
    struct ObjectFirst : engine::Object, ICustomAwakeUser {
        void CustomAwake() override { calls.push_back("object-first"); }
    };
    struct Padding {
        virtual ~Padding() = default;
        double pad[3] = {0, 0, 0};
    };
    struct ObjectLast : Padding, ICustomAwakeUser, engine::Object {
        void CustomAwake() override { calls.push_back("object-last"); }
    };
    auto plain = std::make_unique<Awaker>("plain");
    for (int round = 0; round < 2; ++round) {
        auto a = std::make_unique<ObjectFirst>();
        auto b = std::make_unique<ObjectLast>();
        // Each kind twice running: the second time the remembered answer is used.
        for (ICustomAwakeUser* user : {static_cast<ICustomAwakeUser*>(a.get()), static_cast<ICustomAwakeUser*>(a.get()),
                                       static_cast<ICustomAwakeUser*>(plain.get()), static_cast<ICustomAwakeUser*>(plain.get()),
                                       static_cast<ICustomAwakeUser*>(b.get()), static_cast<ICustomAwakeUser*>(b.get())})
            ICustomAwakeUser::SubscribeToList(user);
        a.reset(); // both destroyed without unsubscribing: dropped, never called
        b.reset();
        engine::LogCapture log;
        WalkAwake();
        EXPECT_EQ(calls, (V{"plain", "plain"})) << round;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4) << round;
        ICustomAwakeUser::UnsubscribeFromList(plain.get());
        ICustomAwakeUser::UnsubscribeFromList(plain.get());
        EXPECT_EQ(AdditiveSceneController::CustomAwakeUsers().Count(), 0u);
        calls.clear();
    }
}
