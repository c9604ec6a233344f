#include "app/window/TrailRecorder.h"

#include "app/window/MeshLibrary.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace app {

engine::Vector3 TrailRecorder::EmitPoint(const engine::TrailRenderer& trail) {
    // A trail on a blade is left by its tip: the far end of the blade's mesh, which runs from
    // the hub along its local y, laid along the blade's direction.
    const engine::Transform& t = trail.transform();
    if (auto* mesh = trail.gameObject().GetComponent<engine::MeshRenderer>(); mesh && mesh->isActiveAndEnabled())
        return t.TransformPoint(MeshLibrary::BladeTurn(trail.gameObject()) * engine::Vector3{0, mesh->size.y, 0});
    return t.position();
}

void TrailRecorder::Record() {
    if (!engine::Engine::HasCurrent()) {
        trails_.clear();
        return;
    }
    now_ += engine::Time::deltaTime();
    for (engine::TrailRenderer* trail : engine::Engine::Current().FindAll<engine::TrailRenderer>()) {
        History& h = trails_[trail];
        if (h.owner.Get() != trail) h = History{engine::Ref<engine::TrailRenderer>(trail), {}};
        if (trail->emitting && trail->isActiveAndEnabled()) {
            const engine::Vector3 p = EmitPoint(*trail);
            // A blade standing still adds nothing new; the time of its newest point moves on.
            if (!h.points.empty() && (h.points.back().position - p).Magnitude() < 1e-4f) h.points.back().time = now_;
            else h.points.push_back({p, now_});
        }
        while (!h.points.empty() && (now_ - h.points.front().time > trail->time || h.points.size() > kMaxPoints))
            h.points.pop_front();
    }
    // Trails whose objects are gone, or that were left with nothing to show.
    std::erase_if(trails_, [](const auto& entry) { return !entry.second.owner || entry.second.points.empty(); });
}

std::vector<std::pair<engine::TrailRenderer*, MeshData>> TrailRecorder::Ribbons(engine::Vector3 camera) const {
    std::vector<std::pair<engine::TrailRenderer*, MeshData>> out;
    for (const auto& [key, h] : trails_) {
        engine::TrailRenderer* trail = h.owner.Get();
        if (!trail || !trail->isActiveAndEnabled() || h.points.size() < 2) continue;
        out.emplace_back(trail, Ribbon(*trail, h.points, camera));
    }
    return out;
}

MeshData TrailRecorder::Ribbon(const engine::TrailRenderer& trail, const std::deque<Point>& points,
                               engine::Vector3 camera) const {
    MeshData m;
    const std::size_t n = points.size();
    const float life = trail.time > 0 ? trail.time : 1.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const engine::Vector3 p = points[i].position;
        const engine::Vector3 along = points[std::min(i + 1, n - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const engine::Vector3 side = engine::Vector3::Cross(along, camera - p).Normalized();
        const float fresh = engine::Clamp01(1.0f - static_cast<float>(now_ - points[i].time) / life);
        const engine::Vector3 half = side * (trail.width * 0.5f * fresh);
        const engine::Vector3 normal = (camera - p).Normalized();
        m.Add(p - half, normal, {fresh, 0});
        m.Add(p + half, normal, {fresh, 1});
        if (i > 0) {
            const auto a = static_cast<std::uint32_t>(2 * (i - 1));
            m.Triangle(a, a + 1, a + 3);
            m.Triangle(a, a + 3, a + 2);
        }
    }
    return m;
}

} // namespace app
