#pragma once
// Chooses, replaces and saves the board's knife and its trail colour. The chosen set ("knifeKey")
// and trail ("trailKey") are shared by all maps. A replaced knife is deactivated and left in
// place; the new one starts at its angle, so the blade keeps its place on the board.

#include "board/KnifeSetSO.h"
#include "board/TrailMaterialSO.h"
#include "platform/core/Component.h"

#include <memory>
#include <vector>

class Knife;
class PastaManager;

class KnifeManager : public engine::Component {
public:
    static constexpr const char* currentKnifeSetKey = "knifeKey";
    static constexpr const char* currentTrailSetKey = "trailKey";

    // --- authored ---
    std::vector<std::shared_ptr<const KnifeSetSO>> knifeSetList;
    std::vector<std::shared_ptr<const KnifeSetSO>> shortKnifeSetList;
    std::shared_ptr<const TrailMaterialSO> trailMaterials;
    bool isShortKnife = false;

    // Set by the pasta manager when it is created.
    engine::Ref<::PastaManager> pastaManager;
    engine::Ref<Knife> ActiveKnife;

    int ActiveKnifeSetIndex() const { return activeKnifeSetIndex; }
    int ActiveTrailSet() const { return activeTrailSet; }
    int ActiveKnifeIndex() const { return activeKnifeIndex; }

    // Builds the first knife from the saved set and trail. A saved index that no set or trail
    // of this build has (a build with fewer of them) falls back to set 0 or trail 0.
    void LoadKnife();
    // A ring opened: the current set's knife `knifeIndex` takes over.
    void ChangeKnife(int knifeIndex);
    // A knife reward: set `index` takes over with the same knife index. Unknown sets are ignored.
    void ChangeKnifeSetIndex(int index);
    // Trail `index` goes on the active knife and is saved; an unknown trail gives trail 0.
    void ChangeTrail(int index);

private:
    // The private two-argument change of knife; false when set or knife is not in this build.
    bool Replace(int set, int knife, bool tellPastaManager);
    const std::shared_ptr<const engine::Template>* KnifeTemplate(int set, int knife) const;
    int ValidTrail(int index) const;

    int activeKnifeSetIndex = 0;
    int activeTrailSet = 0;
    int activeKnifeIndex = 0;
};
