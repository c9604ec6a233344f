#pragma once
// Service locator, nothing more: the front end (window or headless runner) creates the platform
// services for one run of the game and sets them here before the first scene loads; game code
// reads them. Tests set the ones they need (usually fakes) and Reset() afterwards. Nothing here
// owns anything.

namespace engine {

class Prefs;
class IClock;
class Random;
class IRemoteConfig;
class IAdService;
class IGameAnalytics;
class IAppAnalytics;
class IAttribution;
class ISocialSdk;
class IHaptics;
class IAudio;
class IReviewService;
class IDebugConsole;
class IClipboard;
class ISaveHost;

struct Services {
    static inline Prefs* prefs = nullptr;
    static inline IClock* clock = nullptr;
    static inline Random* random = nullptr;
    static inline IRemoteConfig* remoteConfig = nullptr;
    static inline IAdService* ads = nullptr;
    static inline IGameAnalytics* gameAnalytics = nullptr;
    static inline IAppAnalytics* appAnalytics = nullptr;
    static inline IAttribution* attribution = nullptr;
    static inline ISocialSdk* social = nullptr;
    static inline IHaptics* haptics = nullptr;
    static inline IAudio* audio = nullptr;
    static inline IReviewService* review = nullptr;
    static inline IDebugConsole* debugConsole = nullptr;
    static inline IClipboard* clipboard = nullptr;
    static inline ISaveHost* saveHost = nullptr;

    static void Reset() {
        prefs = nullptr;
        clock = nullptr;
        random = nullptr;
        remoteConfig = nullptr;
        ads = nullptr;
        gameAnalytics = nullptr;
        appAnalytics = nullptr;
        attribution = nullptr;
        social = nullptr;
        haptics = nullptr;
        audio = nullptr;
        review = nullptr;
        debugConsole = nullptr;
        clipboard = nullptr;
        saveHost = nullptr;
    }
};

} // namespace engine
