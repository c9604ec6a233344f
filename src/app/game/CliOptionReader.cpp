#include "app/game/CliOptionReader.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace app {
namespace {
// Thrown from a value reader to stop CLI11 with the reader's own message.
struct ValueRefused : CLI::ValidationError {
    explicit ValueRefused(const std::string& message) : CLI::ValidationError(message) {}
};
} // namespace

void CliOptionReader::Option(const std::string& name, ValueReader read) { entries_.push_back({name, std::move(read)}); }

void CliOptionReader::Flag(const std::string& name, bool& set) { entries_.push_back({name, {}, &set}); }

bool CliOptionReader::AsksForHelp(const std::vector<std::string>& args) const {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") return true;
        const bool takesNext = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return !e.flag && e.name == args[i]; });
        if (takesNext) ++i;
    }
    return false;
}

bool CliOptionReader::Parse(const std::vector<std::string>& args, std::string& error) const {
    // A switch takes no value; CLI11 would read "--fresh=no" as false.
    for (const std::string& a : args) {
        const std::string name = a.substr(0, a.find('='));
        const bool isFlag = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.flag && e.name == name; });
        if (isFlag && a.find('=') != std::string::npos) {
            error = "unknown option \"" + a + "\"";
            return false;
        }
    }
    CLI::App cli;
    cli.allow_extras();
    cli.set_help_flag();
    std::string refused;
    for (const Entry& e : entries_) {
        if (e.flag) {
            cli.add_flag(e.name, *e.flag);
            continue;
        }
        // Given twice, each value is read in turn and the last one stands, as the readers expect.
        cli.add_option(e.name)
            ->expected(1)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
            ->each([&refused, read = e.read](const std::string& value) {
                if (!read(value, refused)) throw ValueRefused(refused);
            });
    }
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const ValueRefused&) {
        error = refused;
        return false;
    } catch (const CLI::ParseError& e) {
        // CLI11 wraps what a value reader throws in its own error; the reader's words stand.
        if (!refused.empty()) {
            error = refused;
            return false;
        }
        const std::string what = e.what();
        const std::string name = what.substr(0, what.find(':'));
        error = name.starts_with("--") ? name + " needs a value" : what;
        return false;
    }
    if (!cli.remaining().empty()) {
        error = "unknown option \"" + cli.remaining().front() + "\"";
        return false;
    }
    return true;
}

} // namespace app
