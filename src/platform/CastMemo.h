#pragma once
// What dynamic_cast<T*> answers for each exact type of component, remembered. The searches
// (GetComponent<T>, FindAll<T>) ask the same few questions every frame, and a cast walks the
// class chain comparing type names, which is costly when it fails. The answer depends only on the
// component's exact type, so a remembered yes is a static_cast (the same pointer dynamic_cast
// gives) and a remembered no is null; a type not seen yet is asked of dynamic_cast. The answers
// sit in a small table per T (per thread), placed by the type's address: a search over the whole
// scene meets dozens of component types, and each one finds its own place at once. Two types that
// share a place take it in turn, each asking dynamic_cast again when it comes back.

#include <cstdint>
#include <typeinfo>

namespace engine {

template <class T, class Base> class CastMemo {
public:
    static T* Cast(Base* c) {
        const std::type_info* type = &typeid(*c);
        Slot& slot = slots_[Place(type)];
        if (slot.type == type) return slot.yes ? static_cast<T*>(c) : nullptr;
        T* answer = dynamic_cast<T*>(c);
        slot.type = type;
        slot.yes = answer != nullptr;
        return answer;
    }

private:
    static constexpr std::uintptr_t kSize = 64;
    struct Slot {
        const std::type_info* type = nullptr;
        bool yes = false;
    };
    // Type records lie a few words apart in the program's data: the low bits that differ are
    // folded together.
    static std::uintptr_t Place(const std::type_info* type) {
        const auto a = reinterpret_cast<std::uintptr_t>(type);
        return ((a >> 3) ^ (a >> 9)) % kSize;
    }
    static inline thread_local Slot slots_[kSize] = {};
};

} // namespace engine
