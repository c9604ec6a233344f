// Replays every input under tests/regressions/ through the real `extruder --headless`: a bad
// remote configuration or a hostile store still gives a game that starts, plays ten seconds,
// answers `state` and exits 0, with a log that says what was wrong; a bad content file stops the
// start with code 2 and a message naming the file.
#include "RegressionReplay.h"

#include "board/PastaPool.h"
#include "content/ContentFiles.h"
#include "core/RemoteData.h"
#include "core/RemoteManager.h"
#include "platform/services/JsonRemoteConfig.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

using regression::Cases;
using regression::Expected;
using regression::RunGame;

namespace {
void ExpectAll(const std::string& text, const std::vector<std::string>& expected) {
    ASSERT_FALSE(expected.empty()) << "a regression case says what its log must hold";
    for (const std::string& e : expected) EXPECT_NE(text.find(e), std::string::npos) << e << "\n" << text;
}

// A copy of the shipped content folder with one file replaced.
void ContentWith(const std::filesystem::path& folder, const std::filesystem::path& replacement) {
    const std::filesystem::path shipped = std::filesystem::path(EXTRUDER_SOURCE_DIR) / "content";
    for (const char* name : {"boards.json", "maps.json"}) std::filesystem::copy_file(shipped / name, folder / name);
    const std::string target = replacement.filename().string().substr(0, replacement.filename().string().find('.'));
    std::filesystem::copy_file(replacement, folder / (target + ".json"),
                               std::filesystem::copy_options::overwrite_existing);
}
} // namespace

TEST(RegressionReplay, ABadRemoteConfigurationServesTheDefaultsAndTheGamePlays) {
    const auto cases = Cases("remote-config", ".json");
    ASSERT_FALSE(cases.empty());
    for (const auto& file : cases) {
        SCOPED_TRACE(file.filename().string());
        // In the game's own process first: the load refuses the file and the defaults stand.
        RemoteData::ResetStatics();
        engine::LogCapture log;
        engine::JsonRemoteConfig config;
        EXPECT_FALSE(config.LoadFile(file));
        EXPECT_TRUE(RemoteManager::TryLoadRemoteConfig(config));
        EXPECT_FLOAT_EQ(RemoteData::KnifeRotationPerSecond, 0.075f);
        ExpectAll(log.Text(), Expected(file));

        TempDir dir;
        const regression::Run run = RunGame(dir, regression::kPlayTenSeconds, "--remote-config '" + file.string() + "'");
        EXPECT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
        const auto states = run.States();
        ASSERT_EQ(states.size(), 1u) << run.out.substr(0, 2000);
        EXPECT_TRUE(states[0]["started"].get<bool>());
        EXPECT_NE(run.err.find(file.filename().string()), std::string::npos) << run.err.substr(0, 2000);
        ExpectAll(run.err, Expected(file));
    }
    RemoteData::ResetStatics();
}

TEST(RegressionReplay, ABadContentFileStopsTheStartWithItsNameAndCodeTwo) {
    const auto cases = Cases("content", ".json");
    ASSERT_FALSE(cases.empty());
    for (const auto& file : cases) {
        SCOPED_TRACE(file.filename().string());
        TempDir content;
        ContentWith(content.Path(), file);
        const std::string target = file.filename().string().substr(0, file.filename().string().find('.')) + ".json";

        setenv("EXTRUDER_CONTENT_DIR", content.Path().c_str(), 1);
        const auto fault = content::ContentFiles::Check();
        unsetenv("EXTRUDER_CONTENT_DIR");
        ASSERT_TRUE(fault.has_value());
        EXPECT_NE(fault->find(target), std::string::npos) << *fault;
        ExpectAll(*fault, Expected(file));

        TempDir dir;
        const regression::Run run =
            RunGame(dir, regression::kPlayTenSeconds, "", "EXTRUDER_CONTENT_DIR='" + content.Path().string() + "'");
        EXPECT_EQ(run.exitCode, 2) << run.err.substr(0, 2000);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(run.err.rfind("extruder: ", 0), 0u) << run.err.substr(0, 2000);
        EXPECT_NE(run.err.find(target), std::string::npos) << run.err.substr(0, 2000);
        ExpectAll(run.err, Expected(file));
    }
}

TEST(RegressionReplay, AHostileStoreOrServedValueLeavesAGameThatPlaysWithinItsBounds) {
    const auto cases = Cases("scripts", ".txt");
    ASSERT_FALSE(cases.empty());
    for (const auto& file : cases) {
        SCOPED_TRACE(file.filename().string());
        TempDir dir;
        const regression::Run run = RunGame(dir, regression::ReadText(file), "", "", 60);
        EXPECT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
        const auto states = run.States();
        ASSERT_FALSE(states.empty()) << run.out.substr(0, 2000);
        for (const auto& state : states) {
            EXPECT_LE(state["board"]["piecesOut"].get<int>(), PastaPool::kInstanceCeiling);
            EXPECT_LE(state["board"]["popupsOut"].get<int>(), PastaPool::kInstanceCeiling);
        }
        ExpectAll(run.err, Expected(file));
    }
}

TEST(RegressionReplay, AStoredLevelPastItsCapPlaysAtTheCap) {
    TempDir dir;
    const regression::Run run = RunGame(dir, regression::ReadText(regression::Folder("scripts") / "speed-level-over-cap.txt"), "", "", 60);
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
    const auto states = run.States();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]["upgrades"]["Speed"]["state"], "max");
    EXPECT_EQ(states[0]["upgrades"]["Speed"]["level"], 30) << "the shown level: 29 bought";
    // Speed factor 1 + 29 x 0.1, perhaps with a tap's boost on top: far from a runaway knife.
    EXPECT_LT(states[0]["board"]["speedFactor"].get<double>(), 6.5);
    EXPECT_EQ(states[0]["board"]["caps"], 28);
}
