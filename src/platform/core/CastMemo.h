#pragma once
// What dynamic_cast<T*> answers for each exact type of component, remembered. The searches
// (GetComponent<T>, FindAll<T>) ask the same few questions every frame, and a cast walks the
// class chain comparing type names, which is costly when it fails. The answer depends only on the
// component's exact type, so a remembered yes is a static_cast (the same pointer dynamic_cast
// gives) and a remembered no is null; a type not seen yet is asked of dynamic_cast. The answers
// sit in a small open table per T (per thread), found from the type's address in a step or two:
// a search over the whole scene meets a hundred component types. Once the table is three
// quarters full, types not in it are asked of dynamic_cast every time.

#include <cstdint>
#include <typeinfo>

namespace engine {

template <class T, class Base> class CastMemo {
public:
    static T* Cast(Base* c) {
        const std::type_info* type = &typeid(*c);
        std::uintptr_t i = Place(type);
        for (;; i = (i + 1) % kSize) {
            const Slot& slot = slots_[i];
            if (slot.type == type) return slot.yes ? static_cast<T*>(c) : nullptr;
            if (!slot.type) break;
        }
        T* answer = dynamic_cast<T*>(c);
        if (used_ < kMaxUsed) {
            slots_[i].type = type;
            slots_[i].yes = answer != nullptr;
            ++used_;
        }
        return answer;
    }

private:
    static constexpr std::uintptr_t kSize = 256;
    static constexpr int kMaxUsed = static_cast<int>(kSize * 3 / 4); // so a search for a new type meets an empty place
    struct Slot {
        const std::type_info* type = nullptr;
        bool yes = false;
    };
    static std::uintptr_t Place(const std::type_info* type) {
        const auto a = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type));
        return static_cast<std::uintptr_t>((a * 0x9E3779B97F4A7C15ull) >> 56); // the top 8 bits: 0..255
    }
    static inline thread_local Slot slots_[kSize] = {};
    static inline thread_local int used_ = 0;
};

} // namespace engine
