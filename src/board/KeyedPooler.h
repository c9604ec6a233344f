#pragma once
// What the three concrete pools share: a class-level map from template to pool (one map per
// concrete class, kept for the whole run and cleared by ResetStatics), and the advance fill that
// makes `Prefill` instances of a new pool and leaves them idle and inactive.
//
// A pool whose component has gone (its scene was unloaded) is made again on the asking
// component instead of being handed out: it could no longer make instances.

#include "board/PoolerBase.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

template <class Derived, class T, int Prefill>
class KeyedPooler : public PoolerBase<T> {
public:
    using typename PoolerBase<T>::PoolType;
    static constexpr int kStartingCapacity = 150;
    static constexpr int kMaximumIdle = 450;
    static constexpr int kMadeInAdvance = Prefill;
    // Play within the level caps at top speed with the second knife keeps a few hundred out at
    // once; the ceiling stands well above that.
    static constexpr int kInstanceCeiling = 6000;

    struct Entry {
        engine::Ref<engine::Component> owner;
        std::shared_ptr<PoolType> pool;
    };
    static std::unordered_map<std::uint64_t, Entry> PoolDictionary;

    static void ResetStatics() { PoolDictionary.clear(); }

protected:
    std::shared_ptr<PoolType> GetOrMake(const std::shared_ptr<const engine::Template>& templ) {
        if (!templ) return nullptr;
        auto it = PoolDictionary.find(templ->id());
        if (it != PoolDictionary.end() && it->second.owner) return it->second.pool;
        auto pool = InitializePool(templ);
        PoolDictionary[templ->id()] = Entry{engine::Ref<engine::Component>(this), pool};
        return pool;
    }

private:
    std::shared_ptr<PoolType> InitializePool(const std::shared_ptr<const engine::Template>& templ) {
        auto pool = this->InitPool(templ, kStartingCapacity, kMaximumIdle, false);
        this->SetInstanceCeiling(kInstanceCeiling);
        PreIntArray.assign(Prefill, nullptr);
        for (auto& slot : PreIntArray) slot = pool->Get();
        for (T* obj : PreIntArray) pool->Release(obj);
        return pool;
    }

    std::vector<T*> PreIntArray;
};

template <class Derived, class T, int Prefill>
std::unordered_map<std::uint64_t, typename KeyedPooler<Derived, T, Prefill>::Entry>
    KeyedPooler<Derived, T, Prefill>::PoolDictionary;
