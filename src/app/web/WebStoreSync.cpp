#include "app/web/WebStoreSync.h"

#include <emscripten.h>

#include <system_error>

namespace app {
namespace {

// One sync at a time: a request while one runs makes one more run after it.
EM_JS(void, ExtruderStartSync, (), {
    if (Module.extruderSyncing) {
        Module.extruderSyncAgain = true;
        return;
    }
    const run = function() {
        Module.extruderSyncing = true;
        FS.syncfs(false, function(error) {
            Module.extruderSyncing = false;
            Module.extruderSyncs = (Module.extruderSyncs || 0) + 1;
            if (error) console.error("Extruder: the save could not be written to the browser's storage: " + error);
            if (Module.extruderSyncAgain) {
                Module.extruderSyncAgain = false;
                run();
            }
        });
    };
    run();
});

} // namespace

std::string WebStoreSync::Snapshot() const {
    std::string out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        out += entry.path().string();
        out += ':';
        out += std::to_string(entry.file_size(ec));
        out += ':';
        out += std::to_string(static_cast<long long>(entry.last_write_time(ec).time_since_epoch().count()));
        out += '\n';
    }
    return out;
}

bool WebStoreSync::Start(double nowSeconds) {
    std::string now = Snapshot();
    if (now == synced_) return false;
    ExtruderStartSync();
    synced_ = std::move(now);
    lastStart_ = nowSeconds;
    ++started_;
    return true;
}

void WebStoreSync::AfterFrame(double nowSeconds) {
    if (nowSeconds - lastStart_ < kMinSecondsBetween) return;
    Start(nowSeconds);
}

void WebStoreSync::Now(double nowSeconds) { Start(nowSeconds); }

} // namespace app
