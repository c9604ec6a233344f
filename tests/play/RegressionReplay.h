#pragma once
// The inputs under tests/regressions/ that once ended or hung the game, and a run of the real
// `extruder --headless` bounded in time, so that a hang comes back as a failure, not as a test
// run that never ends.
//
//   remote-config/NAME.json   a remote configuration; NAME.expect: what the log must say
//   content/FILE.NAME.json    replaces content/FILE.json; FILE.NAME.expect: what the message says
//   scripts/NAME.txt          a runner script; its "# expect: TEXT" lines: what the log must say
//
// A case too large to keep (GeneratedCases) is written into the build folder when it runs.

#include "../platform/TempDir.h"

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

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

// A JSON document nested 100 000 arrays deep (200 KB): what once overflowed the reader's stack.
inline std::string DeepNesting() { return "{\"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}\n"; }

// Cases too large to keep in the tree, written when the tests run. Each has its .expect file
// committed under tests/regressions/KIND/.
struct GeneratedCase {
    const char* kind;
    const char* file;
    std::string (*text)();
};
inline const std::vector<GeneratedCase>& GeneratedCases() {
    static const std::vector<GeneratedCase> cases = {
        {"remote-config", "deep-nesting.json", DeepNesting},
        {"content", "boards.deep-nesting.json", DeepNesting},
    };
    return cases;
}

// Writes a generated case beside a copy of its .expect in the build folder and returns its path.
// Tests run side by side in processes of their own: each writes under a name of its own and
// renames, so none reads another's half-written file.
inline std::filesystem::path WriteGenerated(const GeneratedCase& c) {
    const std::filesystem::path folder =
        std::filesystem::path(EXTRUDER_TEST_BINARY_DIR) / "generated-regressions" / c.kind;
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / c.file;
    const std::string pid = std::to_string(::getpid());
    const auto expect = std::filesystem::path(c.file).replace_extension(".expect");
    std::filesystem::copy_file(Folder(c.kind) / expect, folder / (expect.string() + "." + pid),
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::rename(folder / (expect.string() + "." + pid), folder / expect);
    std::ofstream(file.string() + "." + pid, std::ios::binary) << c.text();
    std::filesystem::rename(file.string() + "." + pid, file);
    return file;
}

// The files of one folder with the given extension, and the generated cases of that kind, in
// name order.
inline std::vector<std::filesystem::path> Cases(const std::string& kind, const std::string& extension) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(kind)))
        if (entry.path().extension() == extension) files.push_back(entry.path());
    for (const GeneratedCase& c : GeneratedCases())
        if (c.kind == kind && std::filesystem::path(c.file).extension() == extension) files.push_back(WriteGenerated(c));
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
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
