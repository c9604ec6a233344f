// Wall time of `extruder --headless --fresh --data DIR` with an empty script, from spawning the
// process to its exit: what a script-driven test or a simulator run pays before its first frame
// and after its last. The goal is 3 ms or less. Runs the `extruder` built beside this program.
//
// NewFolder starts every run in an empty folder (the first launch on a device: the store is made
// and the quit writes the first backup); SameFolder starts again and again in one folder (a fresh
// store each time, whose backup at quit is already there). TMPDIR chooses the disk the folders
// are on: the store's syncs at quit cost more on a real disk than in memory (TMPDIR=/dev/shm).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;

fs::path Extruder() { return fs::read_symlink("/proc/self/exe").parent_path() / "extruder"; }

fs::path TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "extruder-startbench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// Runs the game on an empty script (standard input from /dev/null, output discarded), adding the
// processor time it took to cpuSeconds; false when it did not exit with 0.
bool RunEmptyScript(const fs::path& extruder, const fs::path& data, double& cpuSeconds) {
    std::string program = extruder.string(), folder = data.string();
    std::string headless = "--headless", fresh = "--fresh", dataFlag = "--data";
    std::vector<char*> argv{program.data(), headless.data(), fresh.data(), dataFlag.data(), folder.data(), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    for (const timeval& t : {usage.ru_utime, usage.ru_stime}) cpuSeconds += static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The processor time of the runs, user and system, per run: steadier than the wall time on a
// busy machine.
void CountCpu(benchmark::State& state, double cpuSeconds) {
    state.counters["cpu_ms"] = benchmark::Counter(cpuSeconds * 1e3, benchmark::Counter::kAvgIterations);
}

void EmptyScriptNewFolder(benchmark::State& state) {
    const fs::path extruder = Extruder();
    const fs::path root = TemporaryFolder();
    int run = 0;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path data = root / std::to_string(run++);
        fs::create_directory(data);
        state.ResumeTiming();
        if (!RunEmptyScript(extruder, data, cpu)) state.SkipWithError("extruder failed");
    }
    CountCpu(state, cpu);
    fs::remove_all(root);
}

void EmptyScriptSameFolder(benchmark::State& state) {
    const fs::path extruder = Extruder();
    const fs::path data = TemporaryFolder();
    double cpu = 0;
    if (!RunEmptyScript(extruder, data, cpu)) state.SkipWithError("extruder failed");
    cpu = 0;
    for (auto _ : state)
        if (!RunEmptyScript(extruder, data, cpu)) state.SkipWithError("extruder failed");
    CountCpu(state, cpu);
    fs::remove_all(data);
}

} // namespace

BENCHMARK(EmptyScriptNewFolder)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(EmptyScriptSameFolder)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_MAIN();
