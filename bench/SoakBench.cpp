// Twenty-four hours of play in the headless game on one store: taps, purchases, map switches
// every ten minutes, a boost every five with its rewarded advertisement watched, skipped or
// failed in turn, and a restart every hour. Reported: resident memory at the start and the end
// (and its peak), the most pieces and pop-ups out and the most pooled instances at any hour's
// end, and the sizes of the store and of the event log (with its rotated file; the log is
// limited to 1 MB here, so that a day rotates it several times). Goals: the
// memory at the end within a few MB of the start, the pools under their ceiling, the event log
// under twice its limit.
#include "TappedPlay.h"
#include "board/GoldenPool.h"
#include "board/MoneyPool.h"
#include "board/PastaPool.h"
#include "platform/services/EventLog.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

constexpr int kHours = 24;
constexpr double kStep = 1.0 / 30.0;

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double FileKb(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    return ec ? 0.0 : static_cast<double>(size) / 1024.0;
}

template <class Pooler>
int PooledInstances() {
    int all = 0;
    for (const auto& [key, entry] : Pooler::PoolDictionary)
        if (entry.pool) all += entry.pool->CountAll();
    return all;
}

class Soak {
public:
    explicit Soak(const std::filesystem::path& dir) : runner_(Options(), dir, out_, err_) {}

    void Do(const std::string& line) {
        (void)runner_.Execute(app::SplitScriptLine(line, 0));
        err_.str({}); // refused presses (a map not yet bought, a boost running) are part of play
    }

    nlohmann::json State() {
        out_.str({});
        Do("state");
        return nlohmann::json::parse(out_.str());
    }

    // One hour: a start, then minute by minute taps, purchases, boosts and map switches.
    void PlayHour(int hour) {
        if (hour > 0) Do("restart");
        Do("advance 2");
        Do("press TapToPlay");
        static const char* const kUpgrades[] = {"Upgrade.Count", "Upgrade.Speed", "Upgrade.Income"};
        static const char* const kAds[] = {"watch", "skip", "fail"};
        static const char* const kBoosts[] = {"Boost.AutoClick", "Boost.ColoredPasta", "Boost.DoubleKnife",
                                              "Boost.DoubleIncome"};
        for (int minute = 0; minute < 60; ++minute) {
            const int turn = hour * 60 + minute;
            UncoverBoard(runner_); // the missions board opens by itself a minute into each start
            Do("tap");
            Do(std::string("press ") + kUpgrades[turn % 3]);
            if (minute % 5 == 0) {
                Do(std::string("ads rewarded ") + kAds[(turn / 5) % 3]);
                Do(std::string("press ") + kBoosts[(turn / 5) % 4]);
                Do("advance 1");
                Do("press Ad.Watch");
                Do("press Ad.Skip");
                Do("press Popup.Combo.Close");
                Do("press Popup.Extended.Close");
            }
            if (minute % 10 == 9) {
                Do("press NextMap");
                Do((turn / 10) % 2 ? "press Transition.Previous" : "press Transition.Next");
            }
            Do("advance 55");
        }
    }

private:
    static app::RunnerOptions Options() {
        app::RunnerOptions options;
        options.fresh = true;
        options.step = kStep;
        options.seed = 24;
        // A day writes a few MB of events: a smaller limit shows the rotation at work.
        options.eventLogLimit = 1024 * 1024;
        return options;
    }

    std::ostringstream out_, err_;
    app::HeadlessRunner runner_;
};

void SoakDayOfPlay(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "extruder-soak-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(pattern.data());
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    double startMb = 0, endMb = 0, peakMb = 0;
    int piecesOut = 0, popupsOut = 0, pooled = 0;
    nlohmann::json last;
    for (auto _ : state) {
        Soak soak(dir);
        soak.Do("advance 2");
        startMb = ResidentMb();
        for (int hour = 0; hour < kHours; ++hour) {
            soak.PlayHour(hour);
            last = soak.State();
            piecesOut = std::max(piecesOut, last["board"]["piecesOut"].get<int>());
            popupsOut = std::max(popupsOut, last["board"]["popupsOut"].get<int>());
            pooled = std::max(pooled, PooledInstances<PastaPool>() + PooledInstances<GoldenPool>() +
                                          PooledInstances<MoneyPool>());
            peakMb = std::max(peakMb, ResidentMb());
        }
        endMb = ResidentMb();
        soak.Do("quit");
    }
    const auto events = engine::EventLog::DefaultPath(dir);
    state.counters["rss_start_MB"] = startMb;
    state.counters["rss_end_MB"] = endMb;
    state.counters["rss_peak_MB"] = peakMb;
    state.counters["pieces_out_max"] = piecesOut;
    state.counters["popups_out_max"] = popupsOut;
    state.counters["pooled_max"] = pooled;
    state.counters["store_KB"] = FileKb(dir / "prefs.sqlite") + FileKb(dir / "prefs.sqlite-wal");
    state.counters["events_KB"] = FileKb(events);
    state.counters["events_rotated_KB"] = FileKb(engine::EventLog::RotatedPath(events));
    std::cerr << "after " << kHours << " h: map " << last["map"] << " of " << last["unlockedMaps"] << ", balance "
              << last["balance"]["text"] << ", upgrades " << last["upgrades"].dump() << '\n';
    std::filesystem::remove_all(dir);
}

} // namespace

BENCHMARK(SoakDayOfPlay)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_MAIN();
