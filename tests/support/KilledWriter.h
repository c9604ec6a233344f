#pragma once
// Runs a writer in a child process and kills it with SIGKILL after a while, as the OS or the
// player would. The writer reports each finished frame number on the pipe it is given; the
// result is the last frame reported before the kill (0 if none), or -1 if the writer ended by
// itself.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

template <class Writer>
int RunAndKillWriter(Writer&& writer, std::chrono::microseconds lifetime) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        close(fds[0]);
        writer(fds[1]); // never returns
        _exit(2);
    }
    close(fds[1]);
    std::this_thread::sleep_for(lifetime);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    int last = 0, k = 0;
    while (read(fds[0], &k, sizeof k) == sizeof k) last = k;
    close(fds[0]);
    return WIFSIGNALED(status) ? last : -1;
}
