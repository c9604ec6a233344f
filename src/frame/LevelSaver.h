#pragma once
// Authoring helper that points at the level manager whose levels it writes; it has no behaviour
// of its own in the game.

#include "platform/Component.h"
#include "platform/Object.h"

namespace Mirel::Managers {
class LevelManager;
}

namespace Mirel::Data {

class LevelSaver : public engine::Component {
public:
    engine::Ref<Managers::LevelManager> levelManager;
};

} // namespace Mirel::Data
