#pragma once
// A user of the custom start hook. Implementers subscribe when enabled and unsubscribe when
// disabled; AdditiveSceneController calls CustomStart on every subscribed user, the most recently
// subscribed first.

class ICustomStartUser {
public:
    virtual ~ICustomStartUser() = default;
    virtual void CustomStart() = 0;

    // Appends the user at the end of the list (twice if subscribed twice).
    static void SubscribeToList(ICustomStartUser* user);
    // Removes the first entry equal to the user; nothing if there is none.
    static void UnsubscribeFromList(ICustomStartUser* user);
};
