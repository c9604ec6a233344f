#include "platform/core/Engine.h"
#include "platform/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(MeshRenderer, OwnMaterialIsACopySoSharedOnesStayUntouched) {
    Engine engine;
    engine.scenes().SetBuildList({{"Scenes/AltMap1.unity", nullptr}});
    Scene* scene = engine.scenes().LoadSceneNow(0);
    auto shared = std::make_shared<Material>("pasta", Color{1, 1, 0, 1});
    auto& a = scene->CreateObject("a").AddComponent<MeshRenderer>("MoneyPasta", Vector3::One(), shared);
    auto& b = scene->CreateObject("b").AddComponent<MeshRenderer>("MoneyPasta", Vector3::One(), shared);
    a.material().color = Color{1, 0, 0, 1};
    EXPECT_EQ(shared->color, (Color{1, 1, 0, 1}));
    EXPECT_EQ(b.sharedMaterial, shared);
    EXPECT_EQ(a.sharedMaterial->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(&a.material(), a.sharedMaterial.get()); // made once
}

TEST(SkinnedMeshRenderer, BlendWeightsOutsideTheShapesAreIgnored) {
    SkinnedMeshRenderer r;
    r.SetBlendShapeWeight(0, 55);
    r.SetBlendShapeWeight(-1, 10);
    r.SetBlendShapeWeight(SkinnedMeshRenderer::kMaxBlendShapes, 10);
    EXPECT_EQ(r.GetBlendShapeWeight(0), 55);
    EXPECT_EQ(r.GetBlendShapeWeight(-1), 0);
    EXPECT_EQ(r.GetBlendShapeWeight(SkinnedMeshRenderer::kMaxBlendShapes), 0);
}
