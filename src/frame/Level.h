#pragma once
// An authored level: the data assets that are loaded, in list order, when the level is chosen.

#include "frame/LevelData.h"

#include <memory>
#include <vector>

namespace Mirel::Data {

class Level {
public:
    std::vector<std::shared_ptr<LevelData>> levelDatas;
};

} // namespace Mirel::Data
