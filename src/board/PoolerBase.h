#pragma once
// Base of the board's pool components (pieces, golden pieces, money pop-ups). A component makes
// pools of copies of a template with InitPool; instances are made as children of the component's
// object, handed out active and put away inactive. The concrete pools keep every pool they make
// in a class-level map by template for the whole run, so the component that made a pool must
// outlive every board that uses it (the board builder keeps the pool components in the scene
// that survives map loads).

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Template.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

inline constexpr const char* kInitPoolFirst = "You need to call InitPool before using it.";

template <class T>
class PoolerBase : public engine::Component {
public:
    using PoolType = engine::ObjectPool<T>;

    // Throws std::logic_error with kInitPoolFirst before InitPool has run.
    const std::shared_ptr<PoolType>& Pool() const {
        if (!_pool) throw std::logic_error(kInitPoolFirst);
        return _pool;
    }

    std::shared_ptr<PoolType> InitPool(std::shared_ptr<const engine::Template> templ, int initial = 10, int max = 20,
                                       bool collectionChecks = false) {
        _template = std::move(templ);
        engine::Ref<PoolerBase> self(this);
        // The pool may outlive this component in a class-level map: once it is gone, the pool
        // makes nothing new and disposes of what comes back.
        _pool = std::make_shared<PoolType>(
            [self]() -> T* { return self ? self->CreateWithinCeiling() : nullptr; },
            [self](T* obj) {
                if (self) self->GetSetup(obj);
                else obj->gameObject().SetActive(true);
            },
            [self](T* obj) {
                if (self) self->ReleaseSetup(obj);
                else obj->gameObject().SetActive(false);
            },
            [self](T* obj) {
                if (self) self->DestroySetup(obj);
                else engine::Engine::Current().Destroy(&obj->gameObject());
            },
            collectionChecks, initial, max);
        return _pool;
    }

    // These report kInitPoolFirst and do nothing before InitPool has run.
    T* Get() {
        if (!_pool) {
            engine::Log::Error(kInitPoolFirst);
            return nullptr;
        }
        return _pool->Get();
    }
    void Release(T* obj) {
        if (!_pool) {
            engine::Log::Error(kInitPoolFirst);
            return;
        }
        _pool->Release(obj);
    }

    const std::shared_ptr<const engine::Template>& PoolTemplate() const { return _template; }

    // The most instances the pool makes (out and idle together); past it Get hands out nothing
    // until one comes back, so no served value or stored level can make the pool grow without
    // bound. Set before play; 0 means no ceiling.
    void SetInstanceCeiling(int ceiling) { instanceCeiling = ceiling; }
    int InstanceCeiling() const { return instanceCeiling; }

protected:
    virtual T* CreateSetup() {
        if (!_template) return nullptr;
        engine::GameObject& go = engine::Engine::Current().Instantiate(*_template, &transform());
        T* obj = go.GetComponent<T>();
        if (!obj) {
            engine::Log::Error("Pool template \"" + _template->name() + "\" has no component of the pooled type");
            engine::Engine::Current().Destroy(&go);
        }
        return obj;
    }
    virtual void GetSetup(T* obj) { obj->gameObject().SetActive(true); }
    virtual void ReleaseSetup(T* obj) { obj->gameObject().SetActive(false); }
    virtual void DestroySetup(T* obj) { engine::Engine::Current().Destroy(&obj->gameObject()); }

private:
    T* CreateWithinCeiling() {
        if (instanceCeiling > 0 && _pool && _pool->CountAll() >= instanceCeiling) {
            if (!ceilingReported) {
                engine::Log::Warning("the pool of \"" + (_template ? _template->name() : std::string("?")) +
                                     "\" holds its ceiling of " + std::to_string(instanceCeiling) +
                                     " instances; no more are made until some come back");
                ceilingReported = true;
            }
            return nullptr;
        }
        return CreateSetup();
    }

    std::shared_ptr<const engine::Template> _template;
    std::shared_ptr<PoolType> _pool;
    int instanceCeiling = 0;
    bool ceilingReported = false;
};
