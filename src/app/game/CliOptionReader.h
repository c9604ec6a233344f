#pragma once
// The front ends' command lines (the runner's and the window's), read with CLI11: "--name VALUE"
// or "--name=VALUE" for options with a value, bare switches for flags. Each value goes through
// the front end's own reader, so its checks and messages stay the game's. An unknown option, a
// positional word or a switch given a value ("--fresh=yes") is refused as "unknown option
// \"...\""; an option without its value as "--name needs a value".

#include <functional>
#include <string>
#include <vector>

namespace app {

class CliOptionReader {
public:
    // Takes the value of one option; false, with the reason in error, for a bad value.
    using ValueReader = std::function<bool(const std::string& value, std::string& error)>;

    void Option(const std::string& name, ValueReader read);
    void Flag(const std::string& name, bool& set);

    // Whether --help or -h stands among the options (not as the value of one): help wins over
    // any other fault of the line.
    bool AsksForHelp(const std::vector<std::string>& args) const;
    // False, with the reason in error, at the first fault.
    bool Parse(const std::vector<std::string>& args, std::string& error) const;

private:
    struct Entry {
        std::string name;
        ValueReader read;
        bool* flag = nullptr;
    };
    std::vector<Entry> entries_;
};

} // namespace app
