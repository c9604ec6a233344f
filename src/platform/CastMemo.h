#pragma once
// What dynamic_cast<T*> answers for each exact type of component, remembered. The searches
// (GetComponent<T>, FindAll<T>) ask the same few questions every frame, and a cast walks the
// class chain comparing type names, which is costly when it fails. The answer depends only on the
// component's exact type, so a remembered yes is a static_cast (the same pointer dynamic_cast
// gives) and a remembered no is null; a type not seen yet is asked of dynamic_cast. The first
// few types per T are remembered, per thread; any others are asked every time.

#include <typeinfo>

namespace engine {

template <class T, class Base> class CastMemo {
public:
    static T* Cast(Base* c) {
        const std::type_info* type = &typeid(*c);
        for (int i = 0; i < count_; ++i)
            if (types_[i] == type) return yes_[i] ? static_cast<T*>(c) : nullptr;
        T* answer = dynamic_cast<T*>(c);
        if (count_ < kSize) {
            types_[count_] = type;
            yes_[count_] = answer != nullptr;
            ++count_;
        }
        return answer;
    }

private:
    static constexpr int kSize = 8;
    static inline thread_local const std::type_info* types_[kSize] = {};
    static inline thread_local bool yes_[kSize] = {};
    static inline thread_local int count_ = 0;
};

} // namespace engine
