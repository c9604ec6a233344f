#pragma once
// The four lists of the game's own lifecycle hooks (custom awake, start, update, disable). They
// are class-level state that lives for the whole run, across scene loads; users add themselves
// through the interfaces' SubscribeToList when enabled and leave through UnsubscribeFromList when
// disabled. AdditiveSceneController decides when the lists are walked and exposes them
// read-only. ResetStatics empties them for tests and for a restart of the game in-process.

#include "frame/CustomUserList.h"

class ICustomAwakeUser;
class ICustomStartUser;
class ICustomUpdateUser;
class ICustomDisableUser;

class CustomHookRegistry {
public:
    static CustomUserList<ICustomAwakeUser>& AwakeUsers();
    static CustomUserList<ICustomStartUser>& StartUsers();
    static CustomUserList<ICustomUpdateUser>& UpdateUsers();
    static CustomUserList<ICustomDisableUser>& DisableUsers();
    static void ResetStatics();
};
