#pragma once
// Runs the real `extruder --headless` on a script over a data folder that lives as long as the
// object, so that several runs can share one store; keeps the exit code, the printed lines and
// the errors of the last run.

#include "../platform/TempDir.h"

#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class PlayRun {
public:
    // Extra options go after --headless (for example "--fresh --seed 3").
    int Run(const std::string& script, const std::string& options = "--fresh") {
        const auto scriptFile = dir_.Path() / "script.txt";
        std::ofstream(scriptFile) << script;
        const auto outFile = dir_.Path() / "out.txt";
        const auto errFile = dir_.Path() / "err.txt";
        // The language follows the locale at a first start: the runs read the English labels
        // whatever the machine's locale ("language zh" switches).
        const std::string command = std::string("LC_ALL=C.UTF-8 LANG=C.UTF-8 '") + EXTRUDER_BINARY + "' --headless --data '" +
                                    (dir_.Path() / "data").string() + "' --script '" + scriptFile.string() + "' " +
                                    options + " >'" + outFile.string() + "' 2>'" + errFile.string() + "'";
        const int status = std::system(command.c_str());
        out_ = Read(outFile);
        err_ = Read(errFile);
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return exitCode_;
    }

    // The printed lines (state and prefs), parsed.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(out_);
        for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
        return lines;
    }
    const std::string& Errors() const { return err_; }
    const std::string& Output() const { return out_; }
    std::filesystem::path DataFolder() const { return dir_.Path() / "data"; }

private:
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    TempDir dir_;
    std::string out_;
    std::string err_;
    int exitCode_ = -1;
};
