#include "services/DebugConsoleManager.h"

#include "economy/RemoteData.h"
#include "platform/IDebugConsole.h"
#include "platform/Services.h"

void DebugConsoleManager::Awake() {
    if (RemoteData::IsDebugMode && engine::Services::debugConsole) engine::Services::debugConsole->Initialize();
}
