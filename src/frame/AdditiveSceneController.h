#pragma once
// The main scene's owner of map switches and of the game's own lifecycle dispatch. When it is
// created it starts loading the saved map; once that load is done it runs every custom awake and
// custom start hook at the end of the frame and from then on the custom update hooks once per
// frame. A switch (SetScene) stops the update hooks, runs the custom disable hooks, loads the new
// map beside the old one, waits for the camera blend, unloads the old map and runs custom awake
// and custom start again. One instance, in the main scene.

#include "frame/CustomUserList.h"
#include "frame/SceneTransitionType.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Task.h"

#include <functional>
#include <memory>

namespace engine {
class CameraBrain;
}

class ICustomAwakeUser;
class ICustomStartUser;
class ICustomUpdateUser;
class ICustomDisableUser;

class AdditiveSceneController : public engine::Component {
public:
    static constexpr const char* unlockedMapCountKey = "unlockedMapCountKey";

    // The load of the saved map started at creation; the start-up task and the loading bar watch
    // it. Null only when the build has no map to load.
    std::shared_ptr<engine::AsyncOperation> firstTimeLoadOp;
    // The main camera's brain; its default blend time paces every switch.
    engine::Ref<engine::CameraBrain> brain;
    // False from the moment a switch has loaded its new map until the switch ends.
    bool canBlend = true;

    static const CustomUserList<ICustomAwakeUser>& CustomAwakeUsers();
    static const CustomUserList<ICustomStartUser>& CustomStartUsers();
    static const CustomUserList<ICustomDisableUser>& CustomDisableUsers();
    static const CustomUserList<ICustomUpdateUser>& CustomUpdateUsers();

    // How many maps the player owns, the first included: map indexes 0 to count - 1 may be visited.
    int UnlockedMapCount() const { return unlockedMapCount_; }

    // Starts a switch to the neighbouring map; true when it was started. Refused when the next
    // map is not bought, when a switch is already under way, when there is no such map, or
    // while the first map is still loading (its hooks have not run yet).
    bool SetScene(SceneTransitionType type);
    // The next map has been paid for: report it, own one more map, go there if possible, save.
    void OpenNextMap();
    bool SwitchInProgress() const { return switchInProgress_; }
    // True once the first map's hooks have run, except during a switch.
    bool CustomUpdatesRunning() const { return static_cast<bool>(currentUpdateAction); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void InvokeAllCustomAwakeMethods();
    void InvokeAllCustomStartMethods();
    void InvokeAllCustomDisableMethods();
    void InvokeAllCustomUpdateMethods();
    void SuspendCustomUpdates();
    void ResumeCustomHooks();

    engine::Task WaitForFirstLoad();
    engine::Task StartBlendTransition(engine::Task sceneTransition);
    engine::Task EndBlendTransition();
    float BlendTime() const;

    void GetMapInfoLevelFromDisk();
    void SaveMapInfoToDisk();

    int unlockedMapCount_ = 1;
    std::function<void()> currentUpdateAction;
    // Closed from the moment a switch is accepted until it ends, so two switches never overlap
    // (canBlend alone stays open while the new map loads).
    bool switchInProgress_ = false;
    // Set once the first map has loaded and its awake and start hooks have run; a switch begun
    // before that would unload a map that is still arriving.
    bool firstLoadEnded_ = false;
};
