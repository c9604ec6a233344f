#pragma once
// One authored piece of a level's settings. Concrete kinds know their user and hand themselves to
// it in Load(); the game ships no concrete kind, so levels are authored content only.
//
// The asset outlives the maps, while its user is usually a component of one map: the user is
// held by a checked handle, which reads null once that component has been destroyed.

#include "frame/IDataUser.h"
#include "platform/core/Object.h"

#include <memory>

namespace Mirel::Data {

class DataUserRef {
public:
    DataUserRef() = default;
    DataUserRef(IDataUser* user) : user_(user) {
        if (auto* obj = dynamic_cast<engine::Object*>(user)) {
            life_ = obj->LifeToken();
            tracked_ = true;
        }
    }
    IDataUser* Get() const { return tracked_ && life_.expired() ? nullptr : user_; }
    IDataUser* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    IDataUser* user_ = nullptr;
    std::weak_ptr<void> life_;
    bool tracked_ = false;
};

class LevelData {
public:
    virtual ~LevelData() = default;
    virtual void Load() = 0;

protected:
    DataUserRef myDataUser;
};

} // namespace Mirel::Data
