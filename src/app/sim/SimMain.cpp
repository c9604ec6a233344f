#include "app/sim/SimMain.h"

#include "app/game/ScriptLine.h"
#include "app/sim/Plplot.h"
#include "app/sim/SimBot.h"
#include "app/sim/SimConfigCheck.h"
#include "app/sim/SimProcesses.h"
#include "app/sim/SimReport.h"
#include "app/sim/SimSweep.h"
#include "platform/core/CheckedJsonReader.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <thread>

namespace app {
namespace fs = std::filesystem;
namespace {

void AddRunOptions(CLI::App* c, SimOptions& o) {
    c->add_option("--bot", o.bots, "idle, cheapest, payback or ads; repeat for several (default: all four)")
        ->check(CLI::IsMember(SimBot::Names()));
    c->add_option("--hours", o.hours, "player hours per run (with --sessions: device hours)")
        ->check(CLI::Range(0.001, 24.0 * 365))
        ->capture_default_str();
    c->add_option("--seed", o.seed, "seed of run 0; run i plays with seed + i")->capture_default_str();
    c->add_option("--runs", o.runs, "runs per bot")->check(CLI::Range(1, 10000))->capture_default_str();
    c->add_option("--jobs", o.jobs, "runs played at once, each in its own process (default: the cores)")
        ->check(CLI::Range(1, 1024));
    c->add_option("--remote-config", o.remoteConfigFile, "remote-configuration JSON the runs read")->check(CLI::ExistingFile);
    c->add_option("--ad-seconds", o.adSeconds, "device seconds each rewarded advertisement takes, the game in the background")
        ->check(CLI::Range(0.0, 3600.0))
        ->capture_default_str();
    c->add_option("--sessions", o.sessions, "play and away durations, repeated: 15m,8h,15m,16h (default: one session)");
    c->add_option("--report", o.reportFolder, "write the CSVs, the plots and index.html into this folder");
    c->add_option("--taps-per-second", o.tapsPerSecond, "taps on the board per second of play (0: none)")
        ->check(CLI::Range(0.0, 30.0))
        ->capture_default_str();
    c->add_option("--reaction-seconds", o.reactionSeconds, "seconds from a purchase in reach to its press (0: at once)")
        ->check(CLI::Range(0.0, 600.0))
        ->capture_default_str();
    c->add_option("--ad-acceptance", o.adAcceptance, "share of advertisements the ads bot accepts, 0 to 1")
        ->check(CLI::Range(0.0, 1.0))
        ->capture_default_str();
    c->add_option("--spread", o.spread,
                  "how far each run's player is drawn from the values above (taps, reaction, acceptance, session "
                  "lengths), as a relative spread; 0: every run plays them exactly")
        ->check(CLI::Range(0.0, 2.0))
        ->capture_default_str();
    c->add_option("--step", o.step, "frame step in seconds (default: the runner's, 1/60)")->check(CLI::Range(0.001, 1.0));
}

// One word for the shell that GNU parallel hands each line to: quoted, quotes inside escaped.
std::string ShellWord(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int Jobs(const SimOptions& o) {
    if (o.jobs > 0) return o.jobs;
    return std::max(1u, std::thread::hardware_concurrency());
}

nlohmann::json PlanJson(const SimOptions& o) {
    nlohmann::json j = {{"hours", o.hours}};
    if (o.remoteConfigFile) j["remoteConfigFile"] = fs::absolute(*o.remoteConfigFile).string();
    return j;
}

int Finish(const std::vector<SimRunResult>& results, const std::optional<std::string>& report,
           const std::optional<std::string>& configFile, std::ostream& out, std::ostream& err) {
    SimReport::PrintTable(results, out);
    if (report) {
        std::string error;
        if (!SimReport::Write(*report, results, configFile, error)) {
            err << "extruder sim: " << error << '\n';
            return 2;
        }
    }
    const bool allPlayed = std::all_of(results.begin(), results.end(), [](const auto& r) { return r.error.empty(); });
    return allPlayed ? 0 : 1;
}

int RunReport(const std::string& folder, std::ostream& out, std::ostream& err) {
    const fs::path work = fs::path(folder) / "runs";
    std::vector<SimRunResult> results;
    for (std::size_t i = 0; fs::exists(SimProcesses::RequestFile(work, i)); ++i) {
        try {
            results.push_back(ResultFromJson(nlohmann::json::parse(ReadAll(SimProcesses::ResultFile(work, i)))));
        } catch (const std::exception&) {
            err << "extruder sim report: run " << i << " has no result (" << SimProcesses::ResultFile(work, i).string()
                << ")\n";
            return 2;
        }
    }
    if (results.empty()) {
        err << "extruder sim report: no runs planned in " << work.string() << '\n';
        return 2;
    }
    std::optional<std::string> config;
    try {
        const auto plan = nlohmann::json::parse(ReadAll(fs::path(folder) / "plan.json"));
        if (plan.contains("remoteConfigFile")) config = plan["remoteConfigFile"].get<std::string>();
    } catch (const std::exception&) {
    }
    return Finish(results, folder, config, out, err);
}

} // namespace

void AddSimCommands(CLI::App& cli, SimCommandLine& line, std::function<int()>& run) {
    CLI::App* sim = cli.add_subcommand("sim", "Simulated players on the real game: time to each map, boost and last level");
    AddRunOptions(sim, line.options);
    sim->add_flag("--plan", line.plan,
                  "write the runs' requests under --report DIR/runs and print one command a run (for GNU parallel) "
                  "instead of playing them");
    sim->footer("Exit codes: 0 every run played to its end, 1 a run stopped early, 2 could not run.");
    sim->callback([sim, &line, &run] {
        if (sim->get_subcommands().empty())
            run = [&line] { return RunSim(line.options, line.plan, std::cout, std::cerr); };
    });
    CLI::App* sweep = sim->add_subcommand("sweep", "One run list over every combination of a grid of remote values");
    sweep->add_option("GRID", line.options.gridFile, "JSON object: remote key -> array of values to try")
        ->required()
        ->check(CLI::ExistingFile);
    AddRunOptions(sweep, line.options);
    sweep->add_flag("--plan", line.plan, "as for sim");
    sweep->callback([&line, &run] { run = [&line] { return RunSim(line.options, line.plan, std::cout, std::cerr); }; });
    CLI::App* one = sim->add_subcommand("run-one", "Play one planned run (what --jobs and --plan start)");
    one->add_option("RUN", line.requestFile, "the run's request")->required()->check(CLI::ExistingFile);
    one->add_option("RESULT", line.resultFile, "where its result goes")->required();
    one->callback([&line, &run] { run = [&line] { return SimProcesses::RunOne(line.requestFile, line.resultFile); }; });
    CLI::App* report = sim->add_subcommand("report", "Build the table and the report from the results under DIR/runs");
    report->add_option("DIR", line.folder, "the --report folder of a --plan")->required()->check(CLI::ExistingDirectory);
    report->callback([&line, &run] { run = [&line] { return RunReport(line.folder, std::cout, std::cerr); }; });
}

std::optional<std::vector<SimRunRequest>> PlanRuns(const SimOptions& o, std::string& error) {
    std::vector<SweepVariant> variants{{}};
    // A sweep plays the base values too: each variant is read against them.
    if (!o.gridFile.empty()) {
        const engine::CheckedJson grid = engine::CheckedJsonReader::ReadFile(o.gridFile);
        if (!grid) {
            error = grid.error;
            return std::nullopt;
        }
        auto expanded = SimSweep::Expand(*grid.document, error);
        if (!expanded) {
            error = o.gridFile + ": " + error;
            return std::nullopt;
        }
        variants.insert(variants.end(), expanded->begin(), expanded->end());
    }
    const std::vector<std::string> bots = o.bots.empty() ? SimBot::Names() : o.bots;
    std::vector<SimRunRequest> requests;
    for (const auto& variant : variants)
        for (const auto& bot : bots)
            for (int run = 0; run < o.runs; ++run) {
                SimRunRequest s;
                s.bot = bot;
                s.label = variant.empty() ? bot : bot + " " + SimSweep::Name(variant);
                s.run = run;
                s.seed = o.seed + static_cast<std::uint64_t>(run);
                s.hours = o.hours;
                s.step = o.step;
                s.tapsPerSecond = o.tapsPerSecond;
                s.reactionSeconds = o.reactionSeconds;
                s.adAcceptance = o.adAcceptance;
                s.spread = o.spread;
                s.adSeconds = o.adSeconds;
                s.sessions = o.sessions;
                if (o.remoteConfigFile) s.remoteConfigFile = fs::absolute(*o.remoteConfigFile).string();
                s.remoteValues = variant;
                requests.push_back(std::move(s));
            }
    return requests;
}

std::optional<std::vector<SimRunResult>> PlayRuns(const std::vector<SimRunRequest>& requests, const SimOptions& o,
                                                  std::ostream& err, std::string& error) {
    fs::path work;
    bool temporary = false;
    if (o.reportFolder) {
        work = fs::path(*o.reportFolder) / "runs";
    } else {
        std::string pattern = (fs::temp_directory_path() / "extruder-sim-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            error = "cannot make a temporary folder";
            return std::nullopt;
        }
        work = pattern;
        temporary = true;
    }
    std::error_code ec;
    if (!temporary) fs::remove_all(work, ec);
    fs::create_directories(work, ec);
    if (ec) {
        error = "cannot make " + work.string() + ": " + ec.message();
        return std::nullopt;
    }
    auto results = SimProcesses::RunAll(requests, Jobs(o), work, err, error);
    if (temporary) fs::remove_all(work, ec);
    return results;
}

int RunSim(const SimOptions& o, bool plan, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto requests = PlanRuns(o, error);
    if (!requests) {
        err << "extruder sim: " << error << '\n';
        return 2;
    }
    if (!o.sessions.empty()) {
        for (std::size_t start = 0; start <= o.sessions.size();) {
            const std::size_t comma = o.sessions.find(',', start);
            const std::string piece = o.sessions.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (const auto d = ParseDuration(piece); !d || *d <= 0) {
                err << "extruder sim: --sessions needs durations like 15m,8h,15m,16h; \"" << piece << "\" is not one\n";
                return 2;
            }
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    std::vector<SweepVariant> variants;
    for (const auto& r : *requests)
        if (std::find(variants.begin(), variants.end(), r.remoteValues) == variants.end()) variants.push_back(r.remoteValues);
    if (!SimConfigCheck::Passes(o.remoteConfigFile, variants, "extruder sim", err)) return 2;
    if (plan) {
        if (!o.reportFolder) {
            err << "extruder sim: --plan needs --report DIR (where the runs' requests and results go)\n";
            return 2;
        }
        const fs::path work = fs::path(*o.reportFolder) / "runs";
        std::error_code ec;
        fs::create_directories(work, ec);
        std::ofstream(fs::path(*o.reportFolder) / "plan.json") << PlanJson(o).dump() << '\n';
        const std::string self = fs::read_symlink("/proc/self/exe").string();
        for (std::size_t i = 0; i < requests->size(); ++i) {
            std::ofstream(SimProcesses::RequestFile(work, i)) << ToJson((*requests)[i]).dump() << '\n';
            out << ShellWord(self) << " sim run-one " << ShellWord(fs::absolute(SimProcesses::RequestFile(work, i)).string())
                << ' ' << ShellWord(fs::absolute(SimProcesses::ResultFile(work, i)).string()) << '\n';
        }
        return 0;
    }
    // A report that cannot be drawn is known before hours of play, not after them.
    if (o.reportFolder && !Plplot::Open(error)) {
        err << "extruder sim: " << error << '\n';
        return 2;
    }
    const auto results = PlayRuns(*requests, o, err, error);
    if (!results) {
        err << "extruder sim: " << error << '\n';
        return 2;
    }
    return Finish(*results, o.reportFolder, o.remoteConfigFile, out, err);
}

} // namespace app
