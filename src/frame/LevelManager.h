#pragma once
// Holds the authored levels and loads one on request (editor-bound events; no game code calls
// it). In test mode the first level is always the one loaded.

#include "frame/Level.h"
#include "platform/core/Component.h"

#include <vector>

namespace Mirel::Managers {

class LevelManager : public engine::Component {
public:
    bool testMode = false;
    std::vector<Data::Level> levels;

    // Calls Load() on every data asset of the chosen level, in list order. An index with no
    // level is logged and loads nothing.
    void LoadLevel(int index);
};

} // namespace Mirel::Managers
