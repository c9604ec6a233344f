#pragma once
// Something that takes its settings from a level-data asset when the asset is loaded.

namespace Mirel::Data {

class LevelData;

class IDataUser {
public:
    virtual ~IDataUser() = default;
    virtual void UseData(LevelData& levelData) = 0;
};

} // namespace Mirel::Data
