#pragma once
// Draws the 3D scene into the game's viewport from the main camera (Camera::Main(), whose pose
// the camera brain writes each frame, so a map switch shows the blend): a gradient sky, then
// every active, enabled MeshRenderer (and SkinnedMeshRenderer, morphed by blend shape 0) with its
// mesh from the MeshLibrary scaled by its size and its material's colour, pattern, golden finish
// and emission (one instanced draw per mesh for the opaque objects that share it), lit by a sun from the viewer's side whose shadows the casting meshes
// throw on the board, then the trails. Owns GL objects: make it after the window's context and
// destroy it before. Record() runs once per game frame so trails follow the game's steps.

#include "app/window/BoardFraming.h"
#include "app/window/InstanceBuffer.h"
#include "app/window/MeshLibrary.h"
#include "app/window/ShaderProgram.h"
#include "app/window/ShadowMap.h"
#include "app/window/TrailRecorder.h"
#include "app/window/Viewport.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace app {

class SceneRenderer {
public:
    // The sky when the scene names none.
    static constexpr engine::Color kSkyTop{0.55f, 0.78f, 0.95f, 1};
    static constexpr engine::Color kSkyBottom{0.98f, 0.92f, 0.80f, 1};

    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Record(float unscaledDt);
    // Draws from `view`: the main camera's pose as the window fits it to the board.
    void Draw(const Viewport& viewport, const FramedView& view);

private:
    struct Drawn {
        engine::MeshRenderer* renderer;
        const GpuMesh* mesh;
        Instance instance;
        engine::Vector3 position;
        float reach; // the largest extent, for the shadow box
    };
    // Records [first, first + count) of the frame's instances, drawn with one mesh.
    struct Batch {
        const GpuMesh* mesh;
        int first, count;
    };
    void Gather();
    void BuildBatches();
    static void FillInstance(Instance& out, const Matrix4& model, engine::Quaternion turn, engine::Vector3 scale,
                             float morph, const engine::Material* material);
    void DrawShadows();
    // behindDrawn: depth-tested behind what is drawn already, so covered pixels cost nothing.
    void DrawSky(bool behindDrawn);
    void DrawTrails(engine::Vector3 cameraPosition);

    ShaderProgram meshShader_;
    ShaderProgram skyShader_;
    MeshLibrary meshes_;
    TrailRecorder trails_;
    GpuMesh trailMesh_;
    ShadowMap shadows_;
    std::vector<Drawn> drawn_;
    std::vector<std::size_t> order_;
    std::vector<Batch> batches_, casterBatches_;
    std::size_t opaqueBatches_ = 0; // batches_ holds the opaque ones first
    InstanceBuffer instances_;
    InstanceBuffer trailInstances_;
    Matrix4 lightViewProjection_;
    unsigned skyVao_ = 0;
};

} // namespace app
