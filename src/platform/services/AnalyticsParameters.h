#pragma once
// The ordered parameters of one analytics event. The game-analytics service takes string and
// int values ("upgradeType", then "upgradeLevel"), the app-analytics service string and double
// values ("ad_source" ... "value", "currency"); both keep the order in which they were added,
// and a name may repeat. A plain value built by the caller and copied into the event log; a
// caller that logs often keeps one and clears it, so its strings keep their room and the
// events of play allocate nothing.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

class AnalyticsParameters {
public:
    AnalyticsParameters& AddString(std::string_view name, std::string_view value) {
        AnalyticsParameter& p = Next(name);
        if (auto* text = std::get_if<std::string>(&p.value)) text->assign(value);
        else p.value.emplace<std::string>(value);
        return *this;
    }
    AnalyticsParameters& AddInt(std::string_view name, std::int64_t value) {
        Next(name).value = value;
        return *this;
    }
    AnalyticsParameters& AddDouble(std::string_view name, double value) {
        Next(name).value = value;
        return *this;
    }
    // No parameters; the room of those before is kept for the next ones.
    void Clear() { used_ = 0; }
    std::span<const AnalyticsParameter> Items() const { return {items_.data(), used_}; }
    bool Empty() const { return used_ == 0; }
    std::size_t Size() const { return used_; }

private:
    AnalyticsParameter& Next(std::string_view name) {
        if (used_ == items_.size()) items_.emplace_back();
        AnalyticsParameter& p = items_[used_++];
        p.name.assign(name);
        return p;
    }

    std::vector<AnalyticsParameter> items_; // the first used_ are the parameters
    std::size_t used_ = 0;
};

} // namespace engine
