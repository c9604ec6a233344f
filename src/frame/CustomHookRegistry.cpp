#include "frame/CustomHookRegistry.h"

#include "frame/ICustomAwakeUser.h"
#include "frame/ICustomDisableUser.h"
#include "frame/ICustomStartUser.h"
#include "frame/ICustomUpdateUser.h"
#include "platform/core/StaticResets.h"

namespace {
const bool registered = engine::StaticResets::Add(&CustomHookRegistry::ResetStatics);
}

// Function-local statics: created empty before the first use, whatever the order of static
// initialisation.
CustomUserList<ICustomAwakeUser>& CustomHookRegistry::AwakeUsers() {
    static CustomUserList<ICustomAwakeUser> list;
    return list;
}
CustomUserList<ICustomStartUser>& CustomHookRegistry::StartUsers() {
    static CustomUserList<ICustomStartUser> list;
    return list;
}
CustomUserList<ICustomUpdateUser>& CustomHookRegistry::UpdateUsers() {
    static CustomUserList<ICustomUpdateUser> list;
    return list;
}
CustomUserList<ICustomDisableUser>& CustomHookRegistry::DisableUsers() {
    static CustomUserList<ICustomDisableUser> list;
    return list;
}

void CustomHookRegistry::ResetStatics() {
    AwakeUsers().Clear();
    StartUsers().Clear();
    UpdateUsers().Clear();
    DisableUsers().Clear();
}

void ICustomAwakeUser::SubscribeToList(ICustomAwakeUser* user) { CustomHookRegistry::AwakeUsers().Subscribe(user); }
void ICustomAwakeUser::UnsubscribeFromList(ICustomAwakeUser* user) { CustomHookRegistry::AwakeUsers().Unsubscribe(user); }
void ICustomStartUser::SubscribeToList(ICustomStartUser* user) { CustomHookRegistry::StartUsers().Subscribe(user); }
void ICustomStartUser::UnsubscribeFromList(ICustomStartUser* user) { CustomHookRegistry::StartUsers().Unsubscribe(user); }
void ICustomUpdateUser::SubscribeToList(ICustomUpdateUser* user) { CustomHookRegistry::UpdateUsers().Subscribe(user); }
void ICustomUpdateUser::UnsubscribeFromList(ICustomUpdateUser* user) {
    CustomHookRegistry::UpdateUsers().Unsubscribe(user);
}
void ICustomDisableUser::SubscribeToList(ICustomDisableUser* user) { CustomHookRegistry::DisableUsers().Subscribe(user); }
void ICustomDisableUser::UnsubscribeFromList(ICustomDisableUser* user) {
    CustomHookRegistry::DisableUsers().Unsubscribe(user);
}
