#pragma once
// A user of the custom update hook. Implementers subscribe when enabled and unsubscribe when
// disabled; AdditiveSceneController calls CustomUpdate on every subscribed user, the most recently
// subscribed first.

class ICustomUpdateUser {
public:
    virtual ~ICustomUpdateUser() = default;
    virtual void CustomUpdate() = 0;

    // Appends the user at the end of the list (twice if subscribed twice).
    static void SubscribeToList(ICustomUpdateUser* user);
    // Removes the first entry equal to the user; nothing if there is none.
    static void UnsubscribeFromList(ICustomUpdateUser* user);
};
