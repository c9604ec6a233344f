#pragma once
// Runs the real `extruder` with arguments (a shell word list) in a folder that lives as long as
// the object; keeps the exit code, standard output and standard error. `environment` goes
// before the command ("env -u DISPLAY").

#include "../platform/TempDir.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

class ToolRun {
public:
    int Run(const std::string& arguments, const std::string& environment = "") {
        const auto outFile = dir_.Path() / "out.txt";
        const auto errFile = dir_.Path() / "err.txt";
        const std::string command = "cd '" + dir_.Path().string() + "' && " + environment + " '" + EXTRUDER_BINARY + "' " + arguments +
                                    " >'" + outFile.string() + "' 2>'" + errFile.string() + "'";
        const int status = std::system(command.c_str());
        out_ = Read(outFile);
        err_ = Read(errFile);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(dir_.Path() / name) << text; }
    std::string ReadFile(const std::string& name) const { return Read(dir_.Path() / name); }
    const std::string& Out() const { return out_; }
    const std::string& Err() const { return err_; }
    const std::filesystem::path& Folder() const { return dir_.Path(); }

    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    TempDir dir_;
    std::string out_;
    std::string err_;
};
