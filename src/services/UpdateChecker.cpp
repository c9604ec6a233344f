#include "services/UpdateChecker.h"

#include "platform/Prefs.h"
#include "platform/Services.h"
#include "platform/Version.h"

void UpdateChecker::Awake() {
    if (engine::Services::prefs) engine::Services::prefs->SetString(appVersionKey, engine::kAppVersion);
}
