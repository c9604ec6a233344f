#pragma once
// One ordered list of custom-hook users (non-owning), the building block of the hook registry.
// Entries keep the order of subscription and may repeat. Walks go from the last entry to the
// first and read the list afresh at each step, so a user may unsubscribe itself inside its own
// hook without another user being skipped or called twice, and a user that subscribes during a
// walk waits for the next walk. Frame thread only.

#include "platform/core/Log.h"
#include "platform/core/Object.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

template <class User>
class CustomUserList {
public:
    void Subscribe(User* user) {
        if (!user) return;
        Entry e{user, {}, false};
        // Users that are engine objects are tracked, so one destroyed without unsubscribing
        // is dropped instead of being called through a dangling pointer.
        if (auto* obj = AsObject(user)) {
            e.life = obj->LifeToken();
            e.tracked = true;
        }
        entries_.push_back(std::move(e));
    }

    // Removes the first live entry of `user`. Entries of a destroyed object that never left are
    // skipped and dropped on the way: a new object built at the same address must not take its
    // place and stay registered after it leaves. A piece leaves each time it goes back to its
    // pool, so a removed entry only leaves a hole, and the holes go once they are half the list.
    void Unsubscribe(User* user) {
        if (!user) return;
        // Dropping an entry leaves the list's length and places as they are.
        Entry* const entries = entries_.data();
        const std::size_t n = entries_.size();
        for (std::size_t i = first_; i < n; ++i) {
            Entry& e = entries[i];
            if (e.user != user) continue;
            const bool forgotten = e.tracked && e.life.expired();
            Drop(i);
            if (!forgotten) break;
        }
        CompactIfSparse();
    }

    std::size_t Count() const { return entries_.size() - holes_; }
    // The i-th entry in the order of subscription.
    User* At(std::size_t i) const {
        for (const Entry& e : entries_)
            if (e.user && i-- == 0) return e.user;
        throw std::out_of_range("CustomUserList::At");
    }
    bool Contains(const User* user) const {
        if (!user) return false;
        for (auto& e : entries_)
            if (e.user == user) return true;
        return false;
    }
    void Clear() {
        entries_.clear();
        first_ = 0;
        holes_ = 0;
    }

    // Calls `hook(user)` from the last entry down to the first. A hook that throws is logged
    // and the walk goes on with the next user.
    template <class F> void Walk(const char* hookName, F&& hook) {
        ++walking_;
        const std::size_t n = entries_.size();
        for (std::size_t i = n; i-- > first_;) {
            if (i >= entries_.size()) continue; // only self-removal is allowed, but stay in bounds
            const Entry& e = entries_[i];
            if (!e.user) continue;
            if (e.tracked && e.life.expired()) {
                engine::Log::Warning(std::string(hookName) + ": dropped a user destroyed without unsubscribing");
                Drop(i);
                continue;
            }
            User* user = e.user; // the hook may add users, which may move the list
            try {
                hook(*user);
            } catch (const std::exception& ex) {
                engine::Log::Error(std::string("exception in ") + hookName + " of " + typeid(*user).name() + ": " +
                                   ex.what());
            } catch (...) {
                engine::Log::Error(std::string("unknown exception in ") + hookName);
            }
        }
        --walking_;
        CompactIfSparse();
    }

private:
    struct Entry {
        User* user; // null: a hole left by a user that went
        std::weak_ptr<void> life;
        bool tracked;
    };

    // dynamic_cast<engine::Object*>(user), remembered for the last user type: the pieces of the
    // board subscribe each time they come out of their pool. The step from a user to its object
    // is fixed by the user's exact type.
    static engine::Object* AsObject(User* user) {
        static thread_local const std::type_info* seenType = nullptr;
        static thread_local std::ptrdiff_t seenOffset = 0;
        static thread_local bool seenIsObject = false;
        const std::type_info* type = &typeid(*user);
        if (type != seenType) {
            auto* obj = dynamic_cast<engine::Object*>(user);
            seenType = type;
            seenIsObject = obj != nullptr;
            if (obj) seenOffset = reinterpret_cast<char*>(obj) - reinterpret_cast<char*>(user);
            return obj;
        }
        return seenIsObject ? reinterpret_cast<engine::Object*>(reinterpret_cast<char*>(user) + seenOffset) : nullptr;
    }

    void Drop(std::size_t i) {
        Entry& e = entries_[i];
        e.user = nullptr;
        e.life.reset();
        e.tracked = false;
        ++holes_;
        while (first_ < entries_.size() && !entries_[first_].user) ++first_;
    }
    // Never during a walk: its places must stay where they are.
    void CompactIfSparse() {
        if (walking_ > 0 || holes_ * 2 <= entries_.size()) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].user) {
                if (kept != i) entries_[kept] = std::move(entries_[i]);
                ++kept;
            }
        entries_.resize(kept);
        first_ = 0;
        holes_ = 0;
    }

    std::vector<Entry> entries_;
    std::size_t first_ = 0; // every place before it is a hole
    std::size_t holes_ = 0;
    int walking_ = 0;
};
