#include "services/DebugConsoleManager.h"

#include "core/RemoteData.h"
#include "platform/services/IDebugConsole.h"
#include "platform/core/Services.h"
#include "services/DebugOptions.h"

void DebugConsoleManager::Awake() {
    engine::IDebugConsole* console = engine::Services::debugConsole;
    if (!console) return;
    // The options exist for the whole run whether or not the console is shown.
    if (!DebugOptions::Current()) DebugOptions::CreateAndRegister(*console);
    if (RemoteData::IsDebugMode) console->Initialize();
}
