#include "frame/LevelManager.h"
#include "frame/IDataUser.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Mirel;

namespace {
std::vector<std::string> loads;

struct NamedData : Data::LevelData {
    std::string name;
    explicit NamedData(std::string n) : name(std::move(n)) {}
    void Load() override { loads.push_back(name); }
};

Data::Level LevelOf(std::initializer_list<const char*> names) {
    Data::Level level;
    for (const char* n : names) level.levelDatas.push_back(std::make_shared<NamedData>(n));
    return level;
}
} // namespace

TEST(LevelManager, LoadsTheChosenLevelsDataInOrderAndTestModeAlwaysTheFirst) {
    engine::Engine engine;
    engine.scenes().SetBuildList({{"Scenes/Main", nullptr}});
    auto& manager = engine.scenes().LoadSceneNow(0)->CreateObject("Levels").AddComponent<Managers::LevelManager>();
    manager.levels = {LevelOf({"a1", "a2"}), LevelOf({"b1", "b2", "b3"})};
    struct Case {
        bool testMode;
        int index;
        std::vector<std::string> loaded;
        int errors;
    };
    const Case cases[] = {{false, 1, {"b1", "b2", "b3"}, 0},
                          {true, 1, {"a1", "a2"}, 0},
                          {false, 2, {}, 1},
                          {false, -1, {}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        loads.clear();
        engine::LogCapture log;
        manager.testMode = c.testMode;
        manager.LoadLevel(c.index);
        EXPECT_EQ(loads, c.loaded);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors);
    }
    engine.Shutdown();
}

namespace {
// A map component that takes its settings from a level asset.
struct MapSettingsUser : engine::Component, Data::IDataUser {
    int uses = 0;
    void UseData(Data::LevelData&) override { ++uses; }
};
struct HandingData : Data::LevelData {
    explicit HandingData(Data::IDataUser* user) { myDataUser = user; }
    void Load() override {
        if (myDataUser) myDataUser->UseData(*this);
    }
};
} // namespace

TEST(LevelManager, AnAssetWhoseUserWasUnloadedWithItsMapLoadsNothing) {
    engine::Engine engine;
    engine.scenes().SetBuildList({{"Scenes/Main", nullptr}, {"Scenes/Maps/Level1", nullptr}});
    auto& manager = engine.scenes().LoadSceneNow(0)->CreateObject("Levels").AddComponent<Managers::LevelManager>();
    engine::GameObject& mapObject =
        engine.scenes().LoadSceneNow(1, engine::LoadSceneMode::Additive)->CreateObject("Settings");
    auto& user = mapObject.AddComponent<MapSettingsUser>();
    Data::Level level;
    level.levelDatas.push_back(std::make_shared<HandingData>(&user));
    manager.levels = {level};

    manager.LoadLevel(0);
    EXPECT_EQ(user.uses, 1);
    engine.Destroy(&mapObject);
    engine.Frame(1.0f / 60);
    manager.LoadLevel(0); // the asset's user is gone: nothing is called
    engine.Shutdown();
}
