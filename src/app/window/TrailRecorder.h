#pragma once
// The recent paths of the scene's trail renderers (the knife's blades). Record runs once per game
// frame: each emitting trail on an active object takes its object's position (a blade's tip when
// the object also draws a blade mesh, which runs from the hub along local y), and points older
// than the trail's `time` (game seconds) are dropped, so a trail fades behind the blade and
// vanishes once it stops emitting. Ribbon builds the band drawn for one trail, facing the camera,
// narrowing and fading towards its oldest point (the fade is in each vertex's uv.x).

#include "app/window/MeshData.h"
#include "platform/core/Object.h"
#include "platform/render/TrailRenderer.h"

#include <deque>
#include <map>
#include <vector>

namespace app {

class TrailRecorder {
public:
    static constexpr std::size_t kMaxPoints = 256;

    void Record();
    // The live trails and their bands, for drawing.
    std::vector<std::pair<engine::TrailRenderer*, MeshData>> Ribbons(engine::Vector3 cameraPosition) const;
    void Clear() { trails_.clear(); }

private:
    struct Point {
        engine::Vector3 position;
        double time;
    };
    struct History {
        engine::Ref<engine::TrailRenderer> owner;
        std::deque<Point> points;
    };
    static engine::Vector3 EmitPoint(const engine::TrailRenderer& trail);
    MeshData Ribbon(const engine::TrailRenderer& trail, const std::deque<Point>& points, engine::Vector3 camera) const;

    double now_ = 0;
    std::map<const engine::TrailRenderer*, History> trails_;
};

} // namespace app
