// Searches for components remember, per exact type, whether a cast succeeds; these check that
// every answer is still the one dynamic_cast gives, asked again and again in any order.
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

struct Board : Component {};
struct Spiral : Board {};
struct Wallet : Component {};
// The component part is not at the start of these: the pointer must be adjusted.
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
};
struct TaggedBoard : Tagged, Board {};
struct Hidden : private Component {}; // a search cannot see this one as a component kind

template <int N> struct Many : Component {}; // more exact types than the memory holds

struct ComponentCastScene : ::testing::Test {
    Engine engine;
    Scene* scene = nullptr;
    void SetUp() override {
        engine.scenes().SetBuildList({{"Scenes/Main.unity", nullptr}});
        scene = engine.scenes().LoadSceneNow(0);
    }
};

template <class T> void ExpectSameAsDynamicCast(const std::vector<Component*>& all, int rounds) {
    for (int r = 0; r < rounds; ++r)
        for (Component* c : all) ASSERT_EQ(ComponentCast<T>(c), dynamic_cast<T*>(c)) << typeid(*c).name();
}

template <int... I> void AddMany(GameObject& go, std::integer_sequence<int, I...>) { (go.AddComponent<Many<I>>(), ...); }

} // namespace

TEST_F(ComponentCastScene, EveryAnswerIsTheOneDynamicCastGives) {
    GameObject& go = scene->CreateObject("Mixed");
    go.AddComponent<Wallet>();
    go.AddComponent<Board>();
    go.AddComponent<Spiral>();
    go.AddComponent<TaggedBoard>();
    AddMany(go, std::make_integer_sequence<int, 12>{});
    std::vector<Component*> all;
    for (auto& c : go.components()) all.push_back(c.get());
    ExpectSameAsDynamicCast<Board>(all, 3);
    ExpectSameAsDynamicCast<const Board>(all, 3);
    ExpectSameAsDynamicCast<Spiral>(all, 3);
    ExpectSameAsDynamicCast<TaggedBoard>(all, 3);
    ExpectSameAsDynamicCast<Wallet>(all, 3);
    ExpectSameAsDynamicCast<Many<11>>(all, 3);

    // The searches built on it: the first match in order, and every match.
    EXPECT_EQ(go.GetComponent<Board>(), go.components()[1].get());
    EXPECT_EQ(go.GetComponent<Spiral>(), go.components()[2].get());
    auto* tagged = go.GetComponent<TaggedBoard>();
    ASSERT_NE(tagged, nullptr);
    EXPECT_EQ(tagged->tag, 7);
    EXPECT_EQ(engine.FindAll<Board>().size(), 3u);
    EXPECT_EQ(go.GetComponent<Hidden>(), nullptr);
}

// More exact types than the table takes (and some that start their search at the same place): each
// answer stays the one dynamic_cast gives, in whichever order the types ask.
TEST_F(ComponentCastScene, EveryTypeGetsItsOwnAnswerBeyondWhatTheTableHolds) {
    GameObject& go = scene->CreateObject("Crowd");
    AddMany(go, std::make_integer_sequence<int, 250>{});
    go.AddComponent<Spiral>();
    go.AddComponent<TaggedBoard>();
    std::vector<Component*> all;
    for (auto& c : go.components()) all.push_back(c.get());
    ExpectSameAsDynamicCast<Board>(all, 2);
    std::vector<Component*> backwards(all.rbegin(), all.rend());
    ExpectSameAsDynamicCast<Board>(backwards, 2);
    ExpectSameAsDynamicCast<Many<149>>(backwards, 2);
    EXPECT_EQ(engine.FindFirst<Board>(), go.components()[250].get());
    EXPECT_EQ(engine.FindFirst<TaggedBoard>()->tag, 7);
}
