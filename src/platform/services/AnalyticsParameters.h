#pragma once
// The ordered parameters of one analytics event. The game-analytics service takes string and
// int values ("upgradeType", then "upgradeLevel"), the app-analytics service string and double
// values ("ad_source" ... "value", "currency"); both keep the order in which they were added,
// and a name may repeat. A plain value built by the caller and copied into the event log.

#include <cstdint>
#include <string>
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
    AnalyticsParameters& AddString(std::string name, std::string value) {
        items_.push_back({std::move(name), AnalyticsValue(std::move(value))});
        return *this;
    }
    AnalyticsParameters& AddInt(std::string name, std::int64_t value) {
        items_.push_back({std::move(name), AnalyticsValue(value)});
        return *this;
    }
    AnalyticsParameters& AddDouble(std::string name, double value) {
        items_.push_back({std::move(name), AnalyticsValue(value)});
        return *this;
    }
    const std::vector<AnalyticsParameter>& Items() const { return items_; }
    bool Empty() const { return items_.empty(); }
    std::size_t Size() const { return items_.size(); }

private:
    std::vector<AnalyticsParameter> items_;
};

} // namespace engine
