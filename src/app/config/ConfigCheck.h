#pragma once
// Checks a remote-configuration file the way the game reads it: every member is served alone to
// the game's own loader (JsonRemoteConfig, then RemoteManager with the rules of RemoteKeyRules),
// and whatever that loader would log becomes a finding with the loader's own words. Then the
// values the whole file gives are compared with each other for what is legal but suspicious: a
// first price above its ceiling, prices that fall from one map to the next, growth factors
// below 1, the debug console switched on. Unknown keys are named with the nearest known one.
// Every finding names the line and column of its key (or of the fault, for text that is not
// JSON), and a key the game cannot read names the keys of the file it takes down with it.
//
// Uses the game's class-level remote properties while it runs and puts them back to their
// defaults afterwards; not for use while a game runs in the same process.

#include "app/config/ConfigFinding.h"
#include "platform/core/JsonTextPosition.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

class ConfigCheck {
public:
    struct Result {
        std::vector<ConfigFinding> findings;
        int Errors() const;
        int Warnings() const;
    };

    using Members = std::vector<engine::JsonTextPosition::Member>;

    // The findings of a document already read, in the order of the text. With the members of
    // its text (where each key stands, repeats included), every finding on a key stands where
    // the game's reading of it does, and a key given more than once is a warning.
    static Result CheckDocument(const nlohmann::json& document, const Members& members = {});
    // As CheckDocument, from text: text that is not JSON, or not one object, is one error, at
    // the character where the text goes wrong; source names it in messages.
    static Result CheckText(const std::string& text, const std::string& source);

    // The known key nearest to name (by edit distance, ignoring case).
    static std::string NearestKey(const std::string& name);
    // Every key with its built-in value, in the order the game reads them, as a configuration
    // file would serve them (money texts as texts, floats as their shortest decimal).
    static nlohmann::ordered_json Defaults();
};

} // namespace app
