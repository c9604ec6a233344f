#include "services/UpdateChecker.h"

#include "platform/store/Prefs.h"
#include "platform/core/Services.h"
#include "platform/core/Version.h"

void UpdateChecker::Awake() {
    if (engine::Services::prefs) engine::Services::prefs->SetString(appVersionKey, engine::kAppVersion);
}
