#pragma once
// The inputs under tests/regressions/ that once ended or hung the game, and a run of the real
// `extruder --headless` bounded in time, so that a hang comes back as a failure, not as a test
// run that never ends.
//
//   remote-config/NAME.json   a remote configuration; NAME.expect: what the log must say
//   content/FILE.NAME.json    replaces content/FILE.json; FILE.NAME.expect: what the message says
//   scripts/NAME.txt          a runner script; its "# expect: TEXT" lines: what the log must say

#include "../platform/TempDir.h"

#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace regression {

inline std::filesystem::path Folder(const std::string& kind) {
    return std::filesystem::path(EXTRUDER_SOURCE_DIR) / "tests" / "regressions" / kind;
}

inline std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The files of one folder with the given extension, in name order.
inline std::vector<std::filesystem::path> Cases(const std::string& kind, const std::string& extension) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(kind)))
        if (entry.path().extension() == extension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// What the log must hold for a case: its .expect file's lines, or a script's "# expect: " lines.
inline std::vector<std::string> Expected(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    const bool script = file.extension() == ".txt";
    std::istringstream in(ReadText(script ? file : std::filesystem::path(file).replace_extension(".expect")));
    for (std::string line; std::getline(in, line);) {
        if (script) {
            if (line.rfind("# expect: ", 0) != 0) continue;
            line = line.substr(10);
        }
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

struct Run {
    int exitCode = -1;
    std::string out, err;

    std::vector<nlohmann::json> States() const {
        std::vector<nlohmann::json> states;
        std::istringstream in(out);
        for (std::string l; std::getline(in, l);) {
            auto j = nlohmann::json::parse(l, nullptr, false);
            if (!j.is_discarded() && j.contains("balance")) states.push_back(j);
        }
        return states;
    }
};

// extruder --headless with `options` on a fresh store in `dir`, the script given as text; at
// most `seconds` of wall time (exit code 124 past it). `environment` goes before the command
// ("EXTRUDER_CONTENT_DIR='...'").
inline Run RunGame(const TempDir& dir, const std::string& script, const std::string& options,
                   const std::string& environment = "", int seconds = 120) {
    const auto scriptFile = dir.Path() / "script.txt";
    std::ofstream(scriptFile, std::ios::binary) << script;
    const auto outFile = dir.Path() / "out.txt";
    const auto errFile = dir.Path() / "err.txt";
    const std::string command = environment + " timeout " + std::to_string(seconds) + " '" + EXTRUDER_BINARY +
                                "' --headless --fresh --data '" + (dir.Path() / "data").string() + "' --script '" +
                                scriptFile.string() + "' " + options + " >'" + outFile.string() + "' 2>'" +
                                errFile.string() + "'";
    const int status = std::system(command.c_str());
    Run r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadText(outFile);
    r.err = ReadText(errFile);
    return r;
}

// Starts the game, plays ten seconds and shows the state: what every regression must survive.
inline constexpr const char* kPlayTenSeconds = "advance 1\npress TapToPlay\nadvance 10\nstate\n";

} // namespace regression
