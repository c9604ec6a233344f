#pragma once
// A child process that runs beside the test (the window, Xvfb): started with extra environment
// entries and its output in files, asked to end or waited for with a deadline, and killed by its
// own pid when the test leaves without having ended it. Like ChildProcess.h, the child runs
// without leak checks (Mesa's allocations look like leaks to the sanitizer build).

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

class SpawnedProcess {
public:
    struct Options {
        std::vector<std::string> args;
        std::vector<std::string> extraEnv; // "NAME=value"
        std::filesystem::path outFile = "/dev/null";
        std::filesystem::path errFile = "/dev/null";
        // A descriptor of the test's that the child keeps (Xvfb's -displayfd); -1: none.
        int keepFd = -1;
    };

    explicit SpawnedProcess(const Options& o) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            std::string_view entry(*e);
            if (entry.rfind("ASAN_OPTIONS=", 0) == 0 || entry.rfind("DISPLAY=", 0) == 0) continue;
            env.emplace_back(entry);
        }
        env.emplace_back("ASAN_OPTIONS=detect_leaks=0");
        env.insert(env.end(), o.extraEnv.begin(), o.extraEnv.end());
        std::vector<char*> argv, envp;
        for (const auto& a : o.args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, o.outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, o.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        (void)o.keepFd; // descriptors without close-on-exec are inherited as they are
        if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    // Asks a child still running to end (an X server then removes its socket and lock), and
    // kills it if it has not within two seconds.
    ~SpawnedProcess() {
        Terminate();
        if (WaitFor(std::chrono::seconds(2))) return;
        if (pid_ > 0 && !exitCode_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    SpawnedProcess(const SpawnedProcess&) = delete;
    SpawnedProcess& operator=(const SpawnedProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    // Still running (not yet waited for)?
    bool Running() {
        if (pid_ <= 0 || exitCode_) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return false;
        }
        return true;
    }
    // The exit code once it has ended within `timeout`; nothing if it is still running.
    std::optional<int> WaitFor(std::chrono::milliseconds timeout) {
        if (pid_ <= 0) return std::nullopt;
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (Running() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Running();
        return exitCode_;
    }
    void Terminate() {
        if (Running()) kill(pid_, SIGTERM);
    }

private:
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
};
