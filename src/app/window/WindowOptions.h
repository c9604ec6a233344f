#pragma once
// The window's command line: --data DIR, --remote-config FILE, --fresh, --seed N, --size WxH,
// --vsync on|off, --fps N (0: no cap), --font FILE (the interface font; else the CJK font
// fontconfig finds), --screenshot FILE with --after SECONDS (play that long at a fixed step,
// write a PNG of the window and exit), --bench-frames N (play N frames at a fixed step, drawing
// each, and print the frame times and draw calls), --backup-every DURATION, --backups-kept N,
// --event-log-limit SIZE,
// --ad-countdown SECONDS (the rewarded screen's wait before "Watch" pays; default 5),
// --print-layout (the interface's rectangles on standard output).
// Options take "--name VALUE" or "--name=VALUE" (read with CLI11, see CliOptionReader).

#include "app/game/BackupOptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct WindowOptions {
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr int kDefaultFps = 60;

    std::string dataFolder; // empty: the default data folder
    std::optional<std::string> remoteConfigFile;
    bool fresh = false;
    std::uint64_t seed = 0;
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    bool vsync = true;
    int fps = kDefaultFps;
    std::optional<std::string> fontFile;
    std::optional<std::string> screenshotFile;
    double screenshotAfter = 0;
    BackupOptions backups;
    std::uintmax_t eventLogLimit = 10u * 1024u * 1024u; // --event-log-limit
    int benchFrames = 0; // 0: no benchmark
    // Seconds the house rewarded screen plays before "Watch" pays.
    double adCountdown = 5.0;
    // Print the interface's layout to standard output whenever it changes (LayoutPrinter).
    bool printLayout = false;
    bool help = false; // --help or -h: print Usage() and open nothing

    // Nothing, with a message in error, for an unknown option, a missing value or a bad value.
    static std::optional<WindowOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

} // namespace app
