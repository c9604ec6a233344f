#pragma once
// One ordered list of custom-hook users (non-owning), the building block of the hook registry.
// Entries keep the order of subscription and may repeat. Walks go from the last entry to the
// first and read the list afresh at each step, so a user may unsubscribe itself inside its own
// hook without another user being skipped or called twice, and a user that subscribes during a
// walk waits for the next walk. Frame thread only.

#include "platform/Log.h"
#include "platform/Object.h"

#include <cstddef>
#include <exception>
#include <memory>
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
        if (auto* obj = dynamic_cast<engine::Object*>(user)) {
            e.life = obj->LifeToken();
            e.tracked = true;
        }
        entries_.push_back(std::move(e));
    }

    // Removes the first live entry of `user`. Entries of a destroyed object that never left are
    // skipped and dropped on the way: a new object built at the same address must not take its
    // place and stay registered after it leaves.
    void Unsubscribe(User* user) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->user != user) {
                ++it;
            } else if (it->tracked && it->life.expired()) {
                it = entries_.erase(it);
            } else {
                entries_.erase(it);
                return;
            }
        }
    }

    std::size_t Count() const { return entries_.size(); }
    User* At(std::size_t i) const { return entries_.at(i).user; }
    bool Contains(const User* user) const {
        for (auto& e : entries_)
            if (e.user == user) return true;
        return false;
    }
    void Clear() { entries_.clear(); }

    // Calls `hook(user)` from the last entry down to the first. A hook that throws is logged
    // and the walk goes on with the next user.
    template <class F> void Walk(const char* hookName, F&& hook) {
        const std::size_t n = entries_.size();
        for (std::size_t i = n; i-- > 0;) {
            if (i >= entries_.size()) continue; // only self-removal is allowed, but stay in bounds
            Entry e = entries_[i];
            if (e.tracked && e.life.expired()) {
                engine::Log::Warning(std::string(hookName) + ": dropped a user destroyed without unsubscribing");
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            try {
                hook(*e.user);
            } catch (const std::exception& ex) {
                engine::Log::Error(std::string("exception in ") + hookName + " of " + typeid(*e.user).name() + ": " +
                                   ex.what());
            } catch (...) {
                engine::Log::Error(std::string("unknown exception in ") + hookName);
            }
        }
    }

private:
    struct Entry {
        User* user;
        std::weak_ptr<void> life;
        bool tracked;
    };
    std::vector<Entry> entries_;
};
