#pragma once
// Something that can write its current settings out as a level-data asset for level `index`
// (an authoring aid; the game itself never saves levels).

#include <memory>

namespace Mirel::Data {

class LevelData;

class IDataSaver {
public:
    virtual ~IDataSaver() = default;
    virtual std::shared_ptr<LevelData> SaveData(int index) = 0;
};

} // namespace Mirel::Data
