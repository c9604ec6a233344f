#pragma once
// Loads every remote value into RemoteData, once at boot, before the first map is loaded. Static;
// the boot component calls TryLoadRemoteConfig with the app's remote-configuration service.

#include "platform/core/Event.h"
#include "platform/services/IRemoteConfig.h"

class RemoteManager {
public:
    // The game's seven maps: every per-map array must have an entry for each.
    static constexpr int DefaultMapCount = 7;

    // Raised at the end of a complete load (never after a failed one).
    static inline engine::Event<> RemoteSetupEvent;

    // Reads every key in order into RemoteData. A served text the parsers cannot read throws
    // std::invalid_argument: keys before it keep their loaded values, that key and the rest are
    // put back to their defaults, and RemoteSetupEvent is not raised. A readable value outside
    // its key's rule (RemoteKeyRules) keeps that key's default with one warning line naming the
    // key, the served text and the rule, and the keys after it load as usual. A per-map array
    // with fewer than mapCount entries takes the missing maps' entries from its default array
    // (logged).
    static void LoadRemoteConfig(engine::IRemoteConfig& service, int mapCount = DefaultMapCount);

    // The boot's entry: as LoadRemoteConfig, but a bad value is logged (key, text, reason) and
    // the game starts with the defaults from that key on. Returns whether the load was complete.
    static bool TryLoadRemoteConfig(engine::IRemoteConfig& service, int mapCount = DefaultMapCount) noexcept;

    // Drops every RemoteSetupEvent handler (tests, a fresh game in the same process).
    static void ResetStatics();
};
