#pragma once
// A user of the custom awake hook. Implementers subscribe when enabled and unsubscribe when
// disabled; AdditiveSceneController calls CustomAwake on every subscribed user, the most recently
// subscribed first.

class ICustomAwakeUser {
public:
    virtual ~ICustomAwakeUser() = default;
    virtual void CustomAwake() = 0;

    // Appends the user at the end of the list (twice if subscribed twice).
    static void SubscribeToList(ICustomAwakeUser* user);
    // Removes the first entry equal to the user; nothing if there is none.
    static void UnsubscribeFromList(ICustomAwakeUser* user);
};
