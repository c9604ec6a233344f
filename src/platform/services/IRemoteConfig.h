#pragma once
// What the game needs of a remote-configuration service: typed values by key, each getter with
// the default it returns when the service has nothing (or nothing usable) for that key. Only
// RemoteManager talks to it, once at boot; the app owns the instance and passes it in.

#include <string>
#include <string_view>

namespace engine {

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    // Whether the service has its values yet; until then every getter returns its default.
    virtual bool IsReady() const = 0;
    // Whether a value is served for key (whatever its type).
    virtual bool HasValue(std::string_view key) const = 0;

    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
};

} // namespace engine
