#pragma once
// What the game asks of the haptics plugin: a light impact, the success pattern and a global
// on/off flag; while the flag is off both calls play nothing. Frame thread. Owned by the front
// end; HapticManager calls it (and does its own pacing).

namespace engine {

enum class HapticKind { Light = 0, Success = 1 };

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void LightImpact() = 0;
    virtual void SuccessPattern() = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

} // namespace engine
