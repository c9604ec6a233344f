#pragma once
// A headless runner in this process on a fresh data folder, with its output and errors captured.

#include "../platform/TempDir.h"
#include "app/headless/HeadlessRunner.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

struct RunnerUnderTest {
    TempDir dir;
    std::ostringstream out;
    std::ostringstream err;
    app::RunnerOptions options;

    // Runs a whole script on a new runner over this folder; returns the exit code.
    int Run(const std::string& script) {
        app::HeadlessRunner runner(options, dir.Path(), out, err);
        std::istringstream in(script);
        return runner.Run(in);
    }
    std::vector<std::string> OutLines() const { return Lines(out.str()); }
    std::vector<std::string> ErrLines() const { return Lines(err.str()); }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
};
