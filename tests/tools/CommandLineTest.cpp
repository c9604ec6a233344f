// The real `extruder` as a newcomer meets it: every command answers --help, the version names
// the commit it was built from, an exit code means the same whichever command gives it, and the
// runner points at what a typo meant.
#include "ToolRun.h"
#include "platform/core/BuildCommit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

namespace {

struct Expectation {
    const char* arguments;
    int exitCode;
    const char* text; // what standard output (and for a fault, standard error) must hold
};

void ExpectAll(ToolRun& run, const std::vector<Expectation>& cases, const std::string& environment = "") {
    for (const Expectation& c : cases) {
        SCOPED_TRACE(c.arguments);
        const int code = run.Run(c.arguments, environment);
        if (run.Err().find("has no window") != std::string::npos) continue; // a build without the window
        EXPECT_EQ(code, c.exitCode) << run.Out() << run.Err();
        // Findings are the output of a check; every other fault is on standard error.
        const std::string said = c.exitCode == 0 ? run.Out() : run.Out() + run.Err();
        EXPECT_NE(said.find(c.text), std::string::npos) << said;
    }
}

// What git says `commit` is in the source tree ("commit"), or empty without git.
std::string ObjectType(const std::string& commit) {
    const std::string command =
        std::string("git -C '") + EXTRUDER_SOURCE_DIR + "' cat-file -t '" + commit + "' 2>/dev/null";
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[64];
        while (fgets(buffer, sizeof buffer, p)) out += buffer;
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

} // namespace

TEST(CommandLine, EveryCommandAnswersHelp) {
    ToolRun run;
    ExpectAll(run, {
                       {"--help", 0, "Exit codes: 0 done, 1"},
                       {"--help", 0, "[--vsync on|off]"},
                       {"--headless --help", 0, "advance SECONDS"},
                       // Help wins over the rest of the line, a bad value included.
                       {"--headless --fresh --step 99 --help", 0, "usage: extruder --headless"},
                       {"--headless --script -h", 2, "cannot read the script -h"},
                       {"save --help", 0, "Exit codes"},
                       {"save export --help", 0, "usage: extruder save export"},
                       {"save import --help", 0, "extruder save import FILE"},
                       {"config check --help", 0, "Exit codes"},
                       {"config defaults --help", 0, "defaults"},
                       {"sim report --help", 0, "report"},
                       {"version --help", 0, "usage: extruder --version"},
                       {"--size 540x960 --help", 0, "usage: extruder [--data DIR]"},
                   });
}

TEST(CommandLine, TheVersionNamesTheCommitItWasBuiltFrom) {
    ToolRun run;
    for (const char* arguments : {"--version", "version"}) {
        ASSERT_EQ(run.Run(arguments), 0) << run.Err();
        std::smatch m;
        ASSERT_TRUE(std::regex_match(run.Out(), m, std::regex(R"(extruder \d+\.\d+\.\d+ \(commit ([0-9a-f]{12}|unknown)(-dirty)?\)\n)")))
            << run.Out();
        // The commit this build (the tests' own included) was made from, and one of the tree's.
        EXPECT_EQ(m[1].str() + m[2].str(), engine::BuildCommit());
        if (m[1] != "unknown" && !ObjectType("HEAD").empty()) {
            EXPECT_EQ(ObjectType(m[1]), "commit");
        }
    }
}

// 0 done; 1 it ran and what it was given failed; 2 it could not run.
TEST(CommandLine, EachExitCodeMeansOneThingWhicheverCommandGivesIt) {
    ToolRun run;
    run.Write("bad-line.txt", "advance 1\nfly away\n");
    run.Write("good.txt", "advance 1\nquit\n");
    run.Write("unknown-key.json", R"({"KnifeRotation": 0.1})");
    run.Write("fine.json", R"({"KnifeRotationPerSecond": 0.08})");
    run.Write("not-a-save.txt", "hello\n");
    ExpectAll(run, {
                       {"--headless --fresh --data d --script good.txt", 0, ""},
                       {"config check fine.json --hours 0", 0, "fine.json"},
                       {"--headless --fresh --data d --strict --script bad-line.txt", 1, "line 2 (fly away)"},
                       {"config check unknown-key.json --hours 0", 1, "KnifeRotationPerSecond"},
                       {"save import not-a-save.txt --data d", 1, "refused"},
                       {"--headless --bogus", 2, "unknown option \"--bogus\""},
                       {"--headless --data d --script absent.txt", 2, "cannot read the script absent.txt"},
                       {"--headless --data d --remote-config absent.json", 2, "absent.json"},
                       {"config check absent.json", 2, "cannot read absent.json"},
                       {"save import absent.txt --data d", 2, "cannot read absent.txt"},
                       {"save export --data nothing-here", 2, "no saved game"},
                       {"sim --bot nobody", 2, "nobody"},
                       {"version 2", 2, "takes no arguments"},
                   });
}

TEST(CommandLine, TheWindowWithoutADisplaySaysSoInOneLineAndSuggestsTheHeadlessRunner) {
    ToolRun run;
    const int code = run.Run("--fresh --data d", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    if (run.Err().find("has no window") != std::string::npos) GTEST_SKIP() << "this build has no window";
    EXPECT_EQ(code, 2);
    EXPECT_EQ(run.Err(), "extruder: no display to open the window on (DISPLAY is not set); play without one with "
                         "--headless\n");
}

TEST(CommandLine, TheRunnerSuggestsTheNearestCommandOrName) {
    struct Case {
        const char* script;
        const char* said;
    } cases[] = {
        {"adance 1\n", "line 1 (adance 1): unknown command; did you mean advance?"},
        {"advance 1\npress Upgrade.Cuont\n",
         "line 2 (press Upgrade.Cuont): \"Upgrade.Cuont\": no such element; did you mean Upgrade.Count?"},
        {"advance 1\npress missions.open\n", "did you mean Missions.Open?"},
        {"advance 1\ntoggle Vibraton off\n", "did you mean Vibration?"},
        {"remote KnifeRotaton 0.1\n",
         "line 1 (remote KnifeRotaton 0.1): \"KnifeRotaton\" is no remote key the game reads; did you mean "
         "KnifeRotationPerSecond? (served anyway)"},
        // Nothing is there to press before the first frames have loaded the game.
        {"press TapToPlay\n", "advance a little first"},
    };
    ToolRun run;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        run.Write("script.txt", c.script);
        EXPECT_EQ(run.Run("--headless --fresh --data d --script script.txt"), 0);
        EXPECT_NE(run.Err().find(c.said), std::string::npos) << run.Err();
    }
    // A name far from every one is not guessed at.
    run.Write("script.txt", "advance 1\npress Zebra\nzzzzzzzz\n");
    EXPECT_EQ(run.Run("--headless --fresh --data d --script script.txt"), 0);
    EXPECT_EQ(run.Err().find("did you mean"), std::string::npos) << run.Err();
    EXPECT_NE(run.Err().find("\"Zebra\": no such element"), std::string::npos) << run.Err();
}
