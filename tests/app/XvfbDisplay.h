#pragma once
// An X server of the test's own: Xvfb started with -displayfd, so it takes a display number no
// one else uses and tells us which; ended with the object. Available() says whether Xvfb is
// installed; a server that does not come up leaves Name() empty.

#include "SpawnedProcess.h"

#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

inline bool OnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/bin:/bin";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::filesystem::path dir(std::string(rest.substr(0, colon)));
        std::error_code ec;
        if (!dir.empty() && std::filesystem::exists(dir / program, ec)) return true;
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return false;
}

class XvfbDisplay {
public:
    static bool Available() { return OnPath("Xvfb"); }

    explicit XvfbDisplay(const std::string& screen = "1024x1024x24") {
        int fds[2];
        if (pipe(fds) != 0) return;
        server_ = std::make_unique<SpawnedProcess>(SpawnedProcess::Options{
            {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"}, {}, "/dev/null",
            "/dev/null", fds[1]});
        close(fds[1]);
        // Xvfb writes the number once it listens; a few seconds is plenty even on a busy machine.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (poll(&p, 1, 10000) > 0) {
            char c = 0;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (!number.empty() && server_->Running()) name_ = ":" + number;
    }

    // ":N", or empty when the server did not start.
    const std::string& Name() const { return name_; }

private:
    std::unique_ptr<SpawnedProcess> server_;
    std::string name_;
};
