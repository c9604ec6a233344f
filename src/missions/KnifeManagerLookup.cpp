#include "missions/KnifeManagerLookup.h"

#include "board/KnifeManager.h"
#include "platform/Engine.h"

void KnifeManagerLookup::FindKnifeManager() { knifeManager = engine::Engine::Current().FindFirst<KnifeManager>(); }

void KnifeManagerLookup::Awake() { FindKnifeManager(); }
void KnifeManagerLookup::OnEnable() { ICustomAwakeUser::SubscribeToList(this); }
void KnifeManagerLookup::OnDisable() { ICustomAwakeUser::UnsubscribeFromList(this); }
void KnifeManagerLookup::CustomAwake() { FindKnifeManager(); }
