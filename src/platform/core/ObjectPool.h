#pragma once
// The engine's generic object pool: a stack of idle instances with four caller-supplied steps
// (create, get, release, destroy). Get hands out the most recently returned idle instance, or a
// new one when none is idle; Release keeps the instance idle while fewer than the maximum are
// idle and destroys it otherwise. The starting capacity only reserves room, it makes nothing.
//
// Idle instances are held through checked references: an instance destroyed behind the pool's
// back (its scene went away) is skipped by Get rather than handed out dangling. With the
// collection check on, releasing an instance that is already idle is refused with a logged error.

#include "platform/core/Log.h"
#include "platform/core/Object.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class ObjectPool {
public:
    using CreateFn = std::function<T*()>;
    using ActionFn = std::function<void(T*)>;

    ObjectPool(CreateFn create, ActionFn onGet, ActionFn onRelease, ActionFn onDestroy, bool collectionCheck,
               int defaultCapacity, int maxSize)
        : create_(std::move(create)), onGet_(std::move(onGet)), onRelease_(std::move(onRelease)),
          onDestroy_(std::move(onDestroy)), collectionCheck_(collectionCheck), maxSize_(std::max(1, maxSize)) {
        idle_.reserve(static_cast<std::size_t>(std::max(0, defaultCapacity)));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Null only when the create step made nothing.
    T* Get() {
        T* obj = nullptr;
        while (!obj && !idle_.empty()) {
            obj = idle_.back().Get();
            idle_.pop_back();
        }
        if (!obj) {
            obj = create_ ? create_() : nullptr;
            if (!obj) return nullptr;
            ++countAll_;
        }
        if (onGet_) onGet_(obj);
        return obj;
    }

    void Release(T* obj) {
        if (!obj) return;
        if (collectionCheck_ && IsIdle(obj)) {
            Log::Error("Trying to release an object that has already been released to the pool.");
            return;
        }
        if (onRelease_) onRelease_(obj);
        if (static_cast<int>(idle_.size()) < maxSize_) {
            idle_.emplace_back(obj);
        } else {
            --countAll_;
            if (onDestroy_) onDestroy_(obj);
        }
    }

    int CountInactive() const { return static_cast<int>(idle_.size()); }
    // Instances made and not destroyed by the pool (handed out or idle).
    int CountAll() const { return countAll_; }
    int CountActive() const { return countAll_ - CountInactive(); }
    int MaxSize() const { return maxSize_; }

private:
    bool IsIdle(const T* obj) const {
        return std::any_of(idle_.begin(), idle_.end(), [obj](const Ref<T>& r) { return r.Get() == obj; });
    }

    CreateFn create_;
    ActionFn onGet_, onRelease_, onDestroy_;
    bool collectionCheck_;
    int maxSize_;
    int countAll_ = 0;
    std::vector<Ref<T>> idle_;
};

} // namespace engine
