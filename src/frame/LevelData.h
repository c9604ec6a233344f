#pragma once
// One authored piece of a level's settings. Concrete kinds know their user and hand themselves to
// it in Load(); the game ships no concrete kind, so levels are authored content only.

namespace Mirel::Data {

class IDataUser;

class LevelData {
public:
    virtual ~LevelData() = default;
    virtual void Load() = 0;

protected:
    IDataUser* myDataUser = nullptr;
};

} // namespace Mirel::Data
