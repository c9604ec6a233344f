#include "missions/KnifeManagerLookup.h"

#include "board/KnifeManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"

#include <string>

void KnifeManagerLookup::FindKnifeManager() { knifeManager = engine::Engine::Current().FindFirst<KnifeManager>(); }

void KnifeManagerLookup::Awake() { FindKnifeManager(); }
void KnifeManagerLookup::OnEnable() { ICustomAwakeUser::SubscribeToList(this); }
void KnifeManagerLookup::OnDisable() { ICustomAwakeUser::UnsubscribeFromList(this); }
void KnifeManagerLookup::CustomAwake() { FindKnifeManager(); }

KnifeManager* KnifeManagerLookup::CurrentKnifeManager() {
    if (!knifeManager) FindKnifeManager();
    return knifeManager.Get();
}

void KnifeManagerLookup::StoreForNextBoard(const char* key, int index) {
    engine::Log::Info(std::string("No board on screen: the reward is stored under \"") + key + "\" for the next one");
    if (engine::Services::prefs) engine::Services::prefs->SetInt(key, index);
}
