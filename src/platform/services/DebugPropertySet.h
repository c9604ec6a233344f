#pragma once
// A set of named, typed options a tester can read and change in the debug console: each has a
// getter and a setter (bool, int with a range, or float with a range). The game's options
// object derives from it, adds its properties once, and calls NotifyPropertyChanged(name)
// from each of its setters so that the console can refresh. Frame thread.

#include "platform/core/Event.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using DebugValue = std::variant<bool, int, float>;

struct DebugProperty {
    std::string name;
    std::string category;
    std::function<DebugValue()> get;
    std::function<void(const DebugValue&)> set;
    // Limits for int and float properties; values are clamped into them.
    double min = 0.0;
    double max = 0.0;
};

class DebugPropertySet {
public:
    DebugPropertySet() = default;
    virtual ~DebugPropertySet() = default;
    DebugPropertySet(const DebugPropertySet&) = delete;
    DebugPropertySet& operator=(const DebugPropertySet&) = delete;

    void AddBool(std::string name, std::string category, std::function<bool()> get, std::function<void(bool)> set);
    void AddInt(std::string name, std::string category, std::function<int()> get, std::function<void(int)> set,
                int min, int max);
    void AddFloat(std::string name, std::string category, std::function<float()> get,
                  std::function<void(float)> set, float min, float max);

    const std::vector<DebugProperty>& Properties() const { return properties_; }
    const DebugProperty* Find(std::string_view name) const;
    // Converts an int to a float property and clamps into the range; false (and nothing set)
    // for an unknown name or a value of the wrong type.
    bool SetValue(std::string_view name, DebugValue value);
    // The console's command line: "true"/"false"/"on"/"off"/"1"/"0" or a number. On failure
    // returns false with a message naming the property and the text.
    bool SetFromText(std::string_view name, std::string_view text, std::string& error);
    static std::string ToText(const DebugValue& value);

    // Raised by the owner's setters with the property's name.
    Event<DebugPropertySet&, std::string_view> PropertyChanged;

protected:
    void NotifyPropertyChanged(std::string_view name) { PropertyChanged.Invoke(*this, name); }

private:
    std::vector<DebugProperty> properties_;
};

} // namespace engine
