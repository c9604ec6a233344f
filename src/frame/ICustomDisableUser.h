#pragma once
// A user of the custom disable hook. Implementers subscribe when enabled and unsubscribe when
// disabled; AdditiveSceneController calls CustomDisable on every subscribed user, the most recently
// subscribed first.

class ICustomDisableUser {
public:
    virtual ~ICustomDisableUser() = default;
    virtual void CustomDisable() = 0;

    // Appends the user at the end of the list (twice if subscribed twice).
    static void SubscribeToList(ICustomDisableUser* user);
    // Removes the first entry equal to the user; nothing if there is none.
    static void UnsubscribeFromList(ICustomDisableUser* user);
};
