#pragma once
// Gives every map its own two-colour sky and fades it to the next map's colours while the camera
// blends during a map switch, so sky and camera arrive together. Sits in the main scene; the sky
// materials are authored, one per map at the map's index.

#include "frame/SceneTransitionType.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/render/Material.h"
#include "platform/tweens/Tween.h"

#include <memory>
#include <vector>

class SkyboxColorChange : public engine::Component {
public:
    static constexpr const char* Top = "_Top";
    static constexpr const char* Bottom = "_Bottom";

    // One per map (authored); never written, so a fade always reads the maps' own colours.
    std::vector<std::shared_ptr<engine::Material>> skyboxMaterials;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    int CurrentIndex() const { return currentIndex; }
    const engine::Material* CurrentMaterial() const { return currentMat.get(); }

private:
    void ChangeColor(SceneTransitionType type);
    const engine::Material* MaterialAt(int index) const;
    void ApplyFade();

    float duration = 0;
    std::shared_ptr<engine::Material> currentMat;
    int currentIndex = 0;

    float percentage = 0;
    int sign = 1;
    engine::Color topStartColor, topEndColor, botStartColor, botEndColor;
    engine::Tween fade;
    engine::Subscription sceneLoadListener;
};
