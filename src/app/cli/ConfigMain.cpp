/*
 * Offers the config subcommands to the command-line parser and carries them out. Parsing only
 * stores a closure in the caller's `run`; the work is done when the caller invokes it, and the int
 * it returns is the exit code that the footers describe. A check reads its input, collects the
 * findings, plays the pacing comparison if the file has no errors, and prints last, so a run that
 * ends with 2 has written nothing to `out`.
 */
#include "app/cli/ConfigMain.h"

#include "app/config/ConfigCheck.h"
#include "app/cli/PacingComparison.h"
#include "app/sim/SimConfigCheck.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

namespace app {
namespace {

const char* SeverityName(FindingSeverity s) { return s == FindingSeverity::Error ? "error" : "warning"; }

// An empty file comes back as an empty string, not as nullopt: inserting no characters sets the
// fail bit of `text` alone, which is not looked at here.
std::optional<std::string> ReadWhole(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

void PrintText(const std::string& file, const ConfigCheck::Result& r, std::ostream& out) {
    for (const ConfigFinding& f : r.findings) {
        // file:line:column: as compilers write it, so an editor can jump there.
        out << file;
        if (f.line > 0) out << ':' << f.line << ':' << f.column;
        out << ": " << SeverityName(f.severity) << ": ";
        if (!f.key.empty()) out << '"' << f.key << "\": ";
        out << f.message << '\n';
    }
    out << file << ": " << r.Errors() << (r.Errors() == 1 ? " error, " : " errors, ") << r.Warnings()
        << (r.Warnings() == 1 ? " warning" : " warnings") << '\n';
}

nlohmann::ordered_json ToJson(const std::string& file, const ConfigCheck::Result& r) {
    nlohmann::ordered_json j;
    j["file"] = file;
    j["errors"] = r.Errors();
    j["warnings"] = r.Warnings();
    // Made an array up front, so that a file without findings gives [] rather than lacking the
    // key.
    j["findings"] = nlohmann::ordered_json::array();
    for (const ConfigFinding& f : r.findings)
        j["findings"].push_back({{"severity", SeverityName(f.severity)},
                                 {"key", f.key},
                                 {"line", f.line},
                                 {"column", f.column},
                                 {"message", f.message}});
    return j;
}

} // namespace

void AddConfigCommands(CLI::App& cli, ConfigCheckOptions& o, std::function<int()>& run) {
    CLI::App* config = cli.add_subcommand("config", "Check a remote configuration, or print the built-in one");
    config->require_subcommand(1);
    config->footer("Exit codes: 0 fine (warnings alone included), 1 errors found, 2 could not run.");
    CLI::App* check = config->add_subcommand(
        "check", "Read a remote-configuration file as the game would and report what it would drop or misread");
    check->add_option("FILE", o.file, "the remote-configuration JSON")->required();
    check->add_option("--against", o.against, "compare the pacing with this file instead of the built-in values");
    check->add_flag("--json", o.json, "print the findings (and the pacing) as one JSON object");
    check->add_option("--hours", o.pacingHours, "player hours of the pacing comparison (0: none)")
        ->check(CLI::Range(0.0, 240.0))
        ->capture_default_str();
    check->add_option("--seed", o.seed, "seed of the pacing runs")->capture_default_str();
    check->add_option("--step", o.step, "frame step of the pacing runs in seconds (default: the runner's)")
        ->check(CLI::Range(0.0, 1.0));
    check->footer("Exit codes: 0 nothing the game would drop (warnings are printed), 1 errors, 2 could not run.");
    // Both closures hold references: the callback to `o` and `run`, the stored one to `o`. The two
    // objects must therefore live until the caller has invoked `run`, and the options are read
    // only then, after the parser has filled them in.
    check->callback([&o, &run] { run = [&o] { return RunConfigCheck(o, std::cout, std::cerr); }; });
    CLI::App* defaults = config->add_subcommand("defaults", "Print every remote key with its built-in value as JSON");
    defaults->callback([&run] { run = [] { return RunConfigDefaults(std::cout); }; });
}

int RunConfigCheck(const ConfigCheckOptions& o, std::ostream& out, std::ostream& err) {
    const auto text = ReadWhole(o.file);
    if (!text) {
        err << "extruder config check: cannot read " << o.file << '\n';
        return 2;
    }
    std::optional<std::string> againstText;
    if (o.against) {
        againstText = ReadWhole(*o.against);
        if (!againstText) {
            err << "extruder config check: cannot read " << *o.against << '\n';
            return 2;
        }
        // The reference must be what it says: a broken one would be compared as the built-in values.
        if (!SimConfigCheck::Passes(o.against, {}, "extruder config check --against", err)) return 2;
    }
    const ConfigCheck::Result result = ConfigCheck::CheckText(*text, o.file);
    std::optional<PacingComparison::Table> pacing;
    // A file with errors is not played: its findings still come out and the result is 1, not 2.
    // With --hours 0 the comparison is left out in the same quiet way.
    if (o.pacingHours > 0 && result.Errors() == 0) {
        std::string why;
        pacing = PacingComparison::Run(o, why);
        if (!pacing) {
            err << "extruder config check: the pacing comparison did not run: " << why << '\n';
            return 2;
        }
    }
    if (o.json) {
        nlohmann::ordered_json j = ToJson(o.file, result);
        // The key is there only when the comparison ran, so a reader of the JSON has to allow for
        // its absence.
        if (pacing) j["pacing"] = PacingComparison::ToJson(*pacing);
        out << j.dump(2) << '\n';
    } else {
        PrintText(o.file, result, out);
        if (pacing) PacingComparison::Print(*pacing, out);
    }
    return result.Errors() > 0 ? 1 : 0;
}

int RunConfigDefaults(std::ostream& out) {
    out << ConfigCheck::Defaults().dump(2) << '\n';
    return 0;
}

} // namespace app
