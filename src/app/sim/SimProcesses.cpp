#include "app/sim/SimProcesses.h"

#include "app/sim/SimBot.h"
#include "platform/core/BuildCommit.h"
#include "platform/core/Log.h"
#include "platform/core/Version.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <thread>

extern char** environ;

namespace app {
namespace fs = std::filesystem;
namespace {

std::string Name(std::size_t i, const char* ending) {
    char text[32];
    std::snprintf(text, sizeof text, "run-%04zu%s", i, ending);
    return text;
}

fs::path ProgressFile(const fs::path& work, std::size_t i) { return work / Name(i, ".progress"); }
fs::path LogFile(const fs::path& work, std::size_t i) { return work / Name(i, ".log"); }

std::optional<pid_t> Spawn(const std::vector<std::string>& args, const fs::path& logFile) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return std::nullopt;
    return pid;
}

double ReadProgress(const fs::path& file) {
    std::ifstream in(file);
    double share = 0;
    in >> share;
    return in ? share : 0;
}

std::string Clock(double seconds) {
    const long s = static_cast<long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The version, the commit and when this executable was built (its file's time, UTC), so that a report says
// which build played it.
std::string BuildName() {
    struct stat file{};
    if (stat("/proc/self/exe", &file) != 0) return std::string(engine::kAppVersion) + " (commit " + engine::BuildCommit() + ")";
    std::tm parts{};
    gmtime_r(&file.st_mtime, &parts);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &parts);
    return std::string(engine::kAppVersion) + " (commit " + engine::BuildCommit() + ") built " + text;
}

} // namespace

fs::path SimProcesses::RequestFile(const fs::path& work, std::size_t i) { return work / Name(i, ".run.json"); }
fs::path SimProcesses::ResultFile(const fs::path& work, std::size_t i) { return work / Name(i, ".result.json"); }

std::optional<std::vector<SimRunResult>> SimProcesses::RunAll(const std::vector<SimRunRequest>& requests, int jobs,
                                                              const fs::path& work, std::ostream& progress,
                                                              std::string& error) {
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    for (std::size_t i = 0; i < requests.size(); ++i) std::ofstream(RequestFile(work, i)) << ToJson(requests[i]).dump() << '\n';
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0, done = 0;
    const auto began = std::chrono::steady_clock::now();
    // On a terminal the line is redrawn in place; into a file, one line per finished run.
    const bool terminal = isatty(2) == 1;
    while (done < requests.size()) {
        while (next < requests.size() && static_cast<int>(running.size()) < std::max(1, jobs)) {
            auto pid = Spawn({self, "sim", "run-one", RequestFile(work, next).string(), ResultFile(work, next).string()},
                             LogFile(work, next));
            if (!pid) {
                error = "cannot start " + self;
                return std::nullopt;
            }
            running[*pid] = next++;
        }
        int status = 0;
        const pid_t ended = waitpid(-1, &status, WNOHANG);
        if (ended > 0 && running.count(ended)) {
            running.erase(ended);
            ++done;
            if (!terminal) progress << "sim: " << done << "/" << requests.size() << " runs done\n" << std::flush;
            continue;
        }
        if (!terminal) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::ostringstream line;
        line << "\rsim: " << done << "/" << requests.size() << " runs done, " << Clock(elapsed) << " wall";
        for (const auto& [pid, i] : running)
            line << "  " << requests[i].label << "#" << requests[i].run << " " << static_cast<int>(100 * ReadProgress(ProgressFile(work, i))) << "%";
        progress << line.str() << "\x1b[K" << std::flush;
    }
    if (terminal) progress << "\rsim: " << requests.size() << "/" << requests.size() << " runs done\x1b[K\n" << std::flush;
    std::vector<SimRunResult> results;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const std::string text = ReadAll(ResultFile(work, i));
        try {
            results.push_back(ResultFromJson(nlohmann::json::parse(text)));
        } catch (const std::exception&) {
            const std::string log = ReadAll(LogFile(work, i));
            error = "run " + std::to_string(i) + " (" + requests[i].label + ") left no result" +
                    (log.empty() ? std::string() : ": " + log.substr(0, 400));
            return std::nullopt;
        }
    }
    return results;
}

int SimProcesses::RunOne(const fs::path& requestFile, const fs::path& resultFile) {
    SimRunRequest request;
    try {
        request = RequestFromJson(nlohmann::json::parse(ReadAll(requestFile)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "extruder sim run-one: cannot read %s: %s\n", requestFile.c_str(), e.what());
        return 2;
    }
    // The game's own lines would drown the progress line; only its errors are kept (in the log).
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    const fs::path data = resultFile.parent_path() / (resultFile.stem().string() + ".data");
    std::error_code ec;
    fs::remove_all(data, ec);
    fs::create_directories(data, ec);
    const fs::path progressFile = resultFile.parent_path() / (resultFile.stem().stem().string() + ".progress");
    SimRunResult result;
    {
        SimBot bot(request, data);
        // Written aside and renamed, so the parent never reads a half-written share.
        result = bot.Play([&progressFile](double share) {
            const fs::path aside = progressFile.string() + ".part";
            std::ofstream(aside) << share << '\n';
            std::error_code ignored;
            fs::rename(aside, progressFile, ignored);
        });
    }
    fs::remove_all(data, ec);
    result.build = BuildName();
    const fs::path temporary = resultFile.string() + ".part";
    std::ofstream(temporary) << ToJson(result).dump() << '\n';
    fs::rename(temporary, resultFile, ec);
    if (!result.error.empty()) std::fprintf(stderr, "extruder sim: %s\n", result.error.c_str());
    return result.error.empty() ? 0 : 1;
}

} // namespace app
