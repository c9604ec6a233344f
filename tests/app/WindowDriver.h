#pragma once
// The real window under an X server of the test's own, driven as a player would: started on a data
// folder with --print-layout, read back through the layout lines it prints, clicked and keyed
// with xdotool at the places the layout gives. The headless runner prepares and reads the store
// in the same folder.
#include "../platform/TempDir.h"
#include "SpawnedProcess.h"
#include "XvfbDisplay.h"

#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

class WindowDriver {
public:
    using Rect = std::array<int, 4>;

    static std::string Capture(const std::string& command) {
        std::string out;
        if (FILE* p = popen(command.c_str(), "r")) {
            std::array<char, 256> buffer{};
            while (fgets(buffer.data(), buffer.size(), p)) out += buffer.data();
            pclose(p);
        }
        return out;
    }
    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The last complete layout line the window printed; its objects keep their drawing order.
    nlohmann::ordered_json Layout() const {
        nlohmann::ordered_json last;
        std::istringstream in(ReadFile(layoutFile));
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::ordered_json::parse(line, nullptr, false);
            if (!j.is_discarded()) last = std::move(j);
        }
        return last;
    }
    std::optional<Rect> Find(const std::string& name) const {
        const auto layout = Layout();
        if (!layout.contains("objects") || !layout["objects"].contains(name)) return std::nullopt;
        return layout["objects"][name].get<Rect>();
    }
    bool WaitFor(const std::string& name, bool shown,
                 std::chrono::milliseconds timeout = std::chrono::seconds(20)) const {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (Find(name).has_value() != shown) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }
    bool ClickAt(int x, int y) const {
        return Xdotool("mousemove --window " + windowId + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    }
    bool Click(const std::string& name) const {
        const auto r = Find(name);
        return r && ClickAt((*r)[0] + (*r)[2] / 2, (*r)[1] + (*r)[3] / 2);
    }
    bool Key(const std::string& key) const { return Xdotool("key --window " + windowId + " " + key); }

    // The headless runner on the same data folder; its printed lines.
    std::vector<nlohmann::json> Headless(const std::string& script, const std::string& options = "") const {
        const auto file = dir.Path() / "script.txt";
        std::ofstream(file) << script;
        const std::string out = Capture(std::string("'") + EXTRUDER_BINARY + "' --headless --strict --data '" +
                                        data().string() + "' --script '" + file.string() + "' " + options);
        std::vector<nlohmann::json> lines;
        std::istringstream in(out);
        for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
        return lines;
    }

    // Starts the window with these options after --data and --print-layout, and waits until the
    // start screen shows with the loading bar gone. Empty when it came up; else why not ("skip: ..."
    // when this build or machine has no window to give). `environment` adds variables ("NAME=value").
    std::string Start(const std::vector<std::string>& options, const std::string& screen = "1920x1080x24",
                      const std::vector<std::string>& environment = {}) {
        display = std::make_unique<XvfbDisplay>(screen);
        if (display->Name().empty()) return "Xvfb did not start";
        std::vector<std::string> args = {EXTRUDER_BINARY, "--data", data().string(), "--print-layout"};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<std::string> env = {"DISPLAY=" + display->Name()};
        env.insert(env.end(), environment.begin(), environment.end());
        window = std::make_unique<SpawnedProcess>(SpawnedProcess::Options{args, env, layoutFile, errFile});
        if (!window->Started()) return "the window did not start";
        if (!WaitFor("TapToPlay", true)) {
            if (ReadFile(errFile).find("has no window") != std::string::npos) return "skip: this build has no window";
            return "no start screen; the window said: " + ReadFile(errFile);
        }
        if (!WaitFor("LoadingBar.Backdrop", false)) return "the loading bar stayed";
        windowId = Capture("DISPLAY=" + display->Name() + " xdotool search --onlyvisible --name . | head -1");
        while (!windowId.empty() && (windowId.back() == '\n' || windowId.back() == ' ')) windowId.pop_back();
        return windowId.empty() ? "xdotool finds no window" : "";
    }

    std::filesystem::path data() const { return dir.Path() / "data"; }

    TempDir dir;
    std::filesystem::path layoutFile = dir.Path() / "layout.jsonl";
    std::filesystem::path errFile = dir.Path() / "window.err";
    std::unique_ptr<XvfbDisplay> display;
    std::unique_ptr<SpawnedProcess> window;
    std::string windowId;

private:
    bool Xdotool(const std::string& args) const {
        const std::string command = "DISPLAY=" + display->Name() + " xdotool " + args;
        return std::system(command.c_str()) == 0;
    }
};
