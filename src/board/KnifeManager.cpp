#include "board/KnifeManager.h"

#include "board/Knife.h"
#include "board/PastaManager.h"
#include "board/SecondKnife.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/core/Services.h"

namespace {
int ReadInt(const char* key) { return engine::Services::prefs ? engine::Services::prefs->GetInt(key, 0) : 0; }
void WriteInt(const char* key, int value) {
    if (engine::Services::prefs) engine::Services::prefs->SetInt(key, value);
}
} // namespace

const std::shared_ptr<const engine::Template>* KnifeManager::KnifeTemplate(int set, int knife) const {
    const auto& sets = isShortKnife ? shortKnifeSetList : knifeSetList;
    if (set < 0 || set >= static_cast<int>(sets.size()) || !sets[static_cast<std::size_t>(set)]) return nullptr;
    const auto& list = sets[static_cast<std::size_t>(set)]->KnifeList;
    if (knife < 0 || knife >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(knife)]) return nullptr;
    return &list[static_cast<std::size_t>(knife)];
}

int KnifeManager::ValidTrail(int index) const {
    int count = trailMaterials ? static_cast<int>(trailMaterials->trailMaterialList.size()) : 0;
    if (index >= 0 && index < count) return index;
    engine::Log::Warning("KnifeManager: trail " + std::to_string(index) + " is not in this build; trail 0 is used");
    return 0;
}

void KnifeManager::LoadKnife() {
    if (knifeSetList.empty() || !knifeSetList[0] || knifeSetList[0]->KnifeList.empty()) {
        engine::Log::Error("KnifeManager: no knife set");
        return;
    }
    // A placeholder that the saved choice replaces at once.
    auto& placeholder = engine::Engine::Current().Instantiate(*knifeSetList[0]->KnifeList[0], &transform());
    ActiveKnife = placeholder.GetComponent<Knife>();
    if (ActiveKnife) ActiveKnife->PastaManager = pastaManager;
    activeKnifeSetIndex = ReadInt(currentKnifeSetKey);
    activeTrailSet = ReadInt(currentTrailSetKey);
    if (activeKnifeSetIndex < 0 || activeKnifeSetIndex >= static_cast<int>(knifeSetList.size())) {
        engine::Log::Warning("KnifeManager: knife set " + std::to_string(activeKnifeSetIndex) +
                             " is not in this build; set 0 is used");
        activeKnifeSetIndex = 0;
    }
    Replace(activeKnifeSetIndex, activeKnifeIndex, true);
}

bool KnifeManager::Replace(int set, int knife, bool tellPastaManager) {
    if (set < 0 || set >= static_cast<int>(knifeSetList.size())) return false;
    const auto* templ = KnifeTemplate(set, knife);
    if (!templ) {
        engine::Log::Error("KnifeManager: set " + std::to_string(set) + " has no knife " + std::to_string(knife));
        return false;
    }
    engine::Vector3 position = transform().position();
    engine::Quaternion rotation = transform().rotation();
    if (Knife* old = ActiveKnife.Get()) {
        position = old->transform().position();
        rotation = old->transform().rotation();
        old->gameObject().SetActive(false);
    }
    activeKnifeSetIndex = set;
    activeKnifeIndex = knife;
    auto& go = engine::Engine::Current().Instantiate(**templ, &transform());
    Knife* fresh = go.GetComponent<Knife>();
    if (fresh) fresh->PastaManager = pastaManager;
    go.transform().SetPosition(position);
    go.transform().SetRotation(rotation);
    go.SetActive(true);
    ActiveKnife = fresh;
    if (tellPastaManager && pastaManager) pastaManager->ActiveKnife = fresh;
    activeTrailSet = ReadInt(currentTrailSetKey);
    ChangeTrail(activeTrailSet);
    WriteInt(currentKnifeSetKey, activeKnifeSetIndex);
    WriteInt(currentTrailSetKey, activeTrailSet);
    return true;
}

void KnifeManager::ChangeKnife(int knifeIndex) { Replace(activeKnifeSetIndex, knifeIndex, false); }

void KnifeManager::ChangeKnifeSetIndex(int index) {
    if (index < 0 || index >= static_cast<int>(knifeSetList.size())) {
        engine::Log::Warning("KnifeManager: knife set " + std::to_string(index) + " is not in this build");
        return;
    }
    activeKnifeSetIndex = index;
    if (!Replace(index, activeKnifeIndex, true)) return;
    if (pastaManager && pastaManager->SecondKnifeActive && ActiveKnife && ActiveKnife->secondKnife)
        ActiveKnife->secondKnife->gameObject().SetActive(true);
}

void KnifeManager::ChangeTrail(int index) {
    activeTrailSet = ValidTrail(index);
    if (ActiveKnife && trailMaterials)
        ActiveKnife->ChangeTrailRenderer(trailMaterials->trailMaterialList[static_cast<std::size_t>(activeTrailSet)]);
    WriteInt(currentTrailSetKey, activeTrailSet);
}
