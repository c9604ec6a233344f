#include "app/window/WindowOptions.h"

#include "app/game/CliOptionReader.h"
#include "app/game/EventLogOption.h"
#include "app/game/ScriptLine.h"

namespace app {
namespace {

// Larger than any screen we know; a typo like 54000x960 would otherwise ask SDL for gigabytes.
constexpr int kMaxSide = 16384;
constexpr int kMaxFps = 1000;
// A screenshot after more than a day of play is a typo, not a test.
constexpr double kMaxAfter = 86400;
// An hour of frames at 60 a second is as long as a frame benchmark needs to be.
constexpr int kMaxBenchFrames = 216000;
// Longer than any advertisement a player would sit through.
constexpr double kMaxAdCountdown = 600;

bool ParseSize(const std::string& text, WindowOptions& o, std::string& error) {
    const std::size_t x = text.find_first_of("xX");
    auto w = x == std::string::npos ? std::nullopt : ParseInteger(std::string_view(text).substr(0, x));
    auto h = x == std::string::npos ? std::nullopt : ParseInteger(std::string_view(text).substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > kMaxSide || *h > kMaxSide) {
        error = "--size needs WIDTHxHEIGHT in pixels, like 540x960, not \"" + text + "\"";
        return false;
    }
    o.width = static_cast<int>(*w);
    o.height = static_cast<int>(*h);
    return true;
}

bool ParseWholeNumber(const std::string& name, const std::string& text, long long max, long long& out,
                      std::string& error) {
    auto v = ParseInteger(text);
    if (!v || *v < 0 || *v > max) {
        error = name + " needs a whole number from 0 to " + std::to_string(max) + ", not \"" + text + "\"";
        return false;
    }
    out = *v;
    return true;
}

bool TakeValue(const std::string& name, const std::string& value, WindowOptions& o, std::string& error) {
    if (value.empty()) {
        error = name + " needs a value";
        return false;
    }
    long long n = 0;
    if (name == "--data") o.dataFolder = value;
    else if (name == "--remote-config") o.remoteConfigFile = value;
    else if (name == "--font") o.fontFile = value;
    else if (name == "--screenshot") o.screenshotFile = value;
    else if (name == "--size") return ParseSize(value, o, error);
    else if (IsBackupOption(name)) return ParseBackupOption(name, value, o.backups, error);
    else if (IsEventLogOption(name)) return ParseEventLogOption(value, o.eventLogLimit, error);
    else if (name == "--fps") {
        if (!ParseWholeNumber(name, value, kMaxFps, n, error)) return false;
        o.fps = static_cast<int>(n);
    } else if (name == "--bench-frames") {
        if (!ParseWholeNumber(name, value, kMaxBenchFrames, n, error)) return false;
        o.benchFrames = static_cast<int>(n);
    } else if (name == "--seed") {
        if (!ParseWholeNumber(name, value, INT64_MAX, n, error)) return false;
        o.seed = static_cast<std::uint64_t>(n);
    } else if (name == "--vsync") {
        auto on = ParseOnOff(value);
        if (!on) {
            error = "--vsync needs on or off, not \"" + value + "\"";
            return false;
        }
        o.vsync = *on;
    } else if (name == "--after") {
        auto s = ParseNumber(value);
        if (!s || !(*s >= 0) || *s > kMaxAfter) {
            error = "--after needs seconds from 0 to a day, not \"" + value + "\"";
            return false;
        }
        o.screenshotAfter = *s;
    } else if (name == "--ad-countdown") {
        auto s = ParseNumber(value);
        if (!s || !(*s >= 0) || *s > kMaxAdCountdown) {
            error = "--ad-countdown needs seconds from 0 to 600, not \"" + value + "\"";
            return false;
        }
        o.adCountdown = *s;
    }
    return true;
}

} // namespace

std::optional<WindowOptions> WindowOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    WindowOptions o;
    bool afterGiven = false;
    CliOptionReader reader;
    reader.Flag("--fresh", o.fresh);
    reader.Flag("--print-layout", o.printLayout);
    for (const char* name : {"--data", "--remote-config", "--font", "--screenshot", "--size", "--fps", "--seed",
                             "--vsync", "--after", "--bench-frames", "--backup-every", "--backups-kept",
                             "--event-log-limit",
                             "--ad-countdown"})
        reader.Option(name, [&o, &afterGiven, name = std::string(name)](const std::string& value, std::string& why) {
            afterGiven = afterGiven || name == "--after";
            return TakeValue(name, value, o, why);
        });
    if (reader.AsksForHelp(args)) {
        o.help = true;
        return o;
    }
    if (!reader.Parse(args, error)) return std::nullopt;
    if (o.screenshotFile.has_value() != afterGiven) {
        error = "--screenshot FILE and --after SECONDS go together";
        return std::nullopt;
    }
    return o;
}

const char* WindowOptions::Usage() {
    return "usage: extruder [--data DIR] [--remote-config FILE] [--fresh] [--seed N] [--size WxH]\n"
           "                [--vsync on|off] [--fps N] [--font FILE] [--screenshot FILE --after SECONDS]\n"
           "                [--backup-every DURATION] [--backups-kept N] [--event-log-limit SIZE]\n"
           "                [--bench-frames N]\n"
           "                [--ad-countdown SECONDS] [--print-layout]\n"
           "       extruder --headless ...   (extruder --headless --help)\n"
           "Exit codes: 0 closed in order, 1 the screenshot could not be written, 2 could not run (a bad\n"
           "option, broken content, an unusable data folder, no display or no OpenGL 3.3).\n";
}

} // namespace app
