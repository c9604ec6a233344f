// The window's command line: a bad option, or a named remote-configuration file that is not
// there, stops before any window opens, with exit code 2 and a message naming what is wrong (so
// no display is needed).
#include "../platform/TempDir.h"
#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(WindowOptions, ABadCommandLineIsRefusedWithTheOptionNamed) {
    struct Case {
        std::vector<std::string> args;
        std::string named;
    } cases[] = {
        {{"--size", "54000x960"}, "--size"},
        {{"--size", "wide"}, "--size"},
        {{"--size=0x960"}, "--size"},
        {{"--vsync", "maybe"}, "--vsync"},
        {{"--fps", "-1"}, "--fps"},
        {{"--fps"}, "--fps needs a value"},
        {{"--seed", "x"}, "--seed"},
        {{"--after", "1"}, "--screenshot FILE and --after SECONDS go together"},
        {{"--screenshot", "out.png"}, "--screenshot FILE and --after SECONDS go together"},
        {{"--screenshot", "out.png", "--after", "-3"}, "--after"},
        {{"--wobble"}, "unknown option \"--wobble\""},
        {{"--ad-countdown", "-1"}, "--ad-countdown"},
        {{"--ad-countdown", "soon"}, "--ad-countdown"},
        {{"--ad-countdown", "601"}, "--ad-countdown"},
        {{"--print-layout=yes"}, "unknown option \"--print-layout=yes\""},
        {{"--remote-config", "/no/such/remote-config.json"}, "no remote-configuration file"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::vector<std::string> args{EXTRUDER_BINARY};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = child_process::RunChild(args, dir.Path() / "err.txt");
        if (r.errors.find("has no window") != std::string::npos) GTEST_SKIP() << "this build of extruder has no window";
        EXPECT_EQ(r.exitCode, 2) << c.args[0];
        EXPECT_NE(r.errors.find(c.named), std::string::npos) << r.errors;
    }
}
