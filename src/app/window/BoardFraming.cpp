#include "app/window/BoardFraming.h"

#include "app/window/MeshLibrary.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace app {
namespace {

using engine::Vector3;

// Caps farther than this from a board's centre belong to another map (maps stand 40 apart).
constexpr float kSameBoard = 15.0f;
// Room round the outermost caps, for the pieces that stand out of them towards the viewer.
constexpr float kMargin = 1.1f;
// Seconds for a change of distance to get two thirds of the way.
constexpr float kEase = 0.2f;
constexpr int kSamples = 32;

// Whether the window draws the renderer as that shape of MeshLibrary.
bool IsMesh(const engine::MeshRenderer& r, std::string_view shape) {
    const char* drawn = MeshLibrary::ShapeOf(r.mesh);
    return drawn && shape == drawn;
}

Vector3 Forward(const engine::CameraPose& pose) { return pose.rotation * Vector3{0, 0, 1}; }

// Any unit vector at right angles to n.
Vector3 Across(Vector3 n) {
    const Vector3 other = std::fabs(n.x) < 0.9f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    return Vector3::Cross(n, other).Normalized();
}
} // namespace

std::optional<engine::Rect> BoardFraming::FindArea(engine::Vector2 screen) {
    if (!areaElement_)
        if (engine::GameObject* go = engine::Engine::Current().FindObject("BoardArea"))
            areaElement_ = go->GetComponent<engine::RectTransform>();
    const engine::RectTransform* rt = areaElement_.Get();
    if (!rt) return std::nullopt;
    const engine::Rect area = rt->screenRect();
    // Clipped to the screen; a degenerate area (a tiny window) keeps the game's own view.
    const float x0 = std::max(area.x, 0.0f), y0 = std::max(area.y, 0.0f);
    const float x1 = std::min(area.x + area.width, screen.x), y1 = std::min(area.y + area.height, screen.y);
    if (x1 - x0 < 8 || y1 - y0 < 8) return std::nullopt;
    return engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

bool BoardFraming::FindBoard(const engine::CameraPose& pose, Board& board) const {
    const Vector3 forward = Forward(pose);
    const auto renderers = engine::Engine::Current().FindAll<engine::MeshRenderer>();
    // The board whose rings' centre lies nearest the line of sight, in front of the camera.
    float best = 1e30f;
    for (engine::MeshRenderer* r : renderers) {
        if (!r->isActiveAndEnabled() || !IsMesh(*r, "ring")) continue;
        const Vector3 to = r->transform().position() - pose.position;
        const float along = Vector3::Dot(to, forward);
        const float off = (to - forward * along).Magnitude();
        if (along <= 0 || off >= best) continue;
        best = off;
        board.centre = r->transform().position();
        board.normal = (r->transform().rotation() * Vector3{0, 1, 0}).Normalized();
    }
    if (best >= 1e30f) return false;
    // Its innermost ring, and the farthest cap on it: the outermost open ring with its caps.
    float reach = 1e30f;
    for (engine::MeshRenderer* r : renderers)
        if (r->isActiveAndEnabled() && IsMesh(*r, "ring") && (r->transform().position() - board.centre).Magnitude() < 1e-2f)
            reach = std::min(reach, std::fabs(r->transform().lossyScale().x * r->size.x) * 0.5f);
    for (engine::MeshRenderer* r : renderers) {
        if (!r->isActiveAndEnabled() || !IsMesh(*r, "cap")) continue;
        const float d = (r->transform().position() - board.centre).Magnitude();
        if (d > kSameBoard) continue;
        reach = std::max(reach, d + std::fabs(r->transform().lossyScale().x * r->size.x) * 0.5f);
    }
    board.radius = reach * kMargin;
    return board.radius > 0;
}

float BoardFraming::FitDistance(const engine::CameraPose& pose, engine::Vector2 screen, const engine::Rect& area,
                                const Board& board, Vector3 aim) {
    const float tanY = std::tan(pose.fieldOfView * 0.5f * engine::kDeg2Rad);
    const float tanX = tanY * screen.x / std::max(screen.y, 1.0f);
    // Half the area's width and height in normalised device units.
    const float hw = area.width / screen.x, hh = area.height / screen.y;
    const engine::Quaternion inverse = pose.rotation.Inverse();
    const Vector3 u = Across(board.normal), v = Vector3::Cross(board.normal, u);
    float distance = 0;
    for (int i = 0; i < kSamples; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kSamples;
        const Vector3 p = board.centre + (u * std::cos(a) + v * std::sin(a)) * board.radius;
        const Vector3 q = inverse * (p - aim);
        distance = std::max({distance, std::fabs(q.x) / (hw * tanX) - q.z, std::fabs(q.y) / (hh * tanY) - q.z});
    }
    return distance;
}

void BoardFraming::Update(float dt, const engine::CameraPose& pose, engine::Vector2 screen) {
    view_ = {pose, {}, std::nullopt};
    if (!engine::Engine::HasCurrent()) return;
    view_.area = FindArea(screen);
    Board board;
    if (!view_.area || !FindBoard(pose, board)) return;
    const engine::Rect& area = *view_.area;
    // Where the line of sight meets the board's plane: the camera slides along that line.
    const Vector3 forward = Forward(pose);
    const float facing = Vector3::Dot(forward, board.normal);
    if (std::fabs(facing) < 1e-3f) return;
    const float t = Vector3::Dot(board.centre - pose.position, board.normal) / facing;
    if (t <= 0) return;
    const Vector3 aim = pose.position + forward * t;
    const float target = FitDistance(pose, screen, area, board, aim);
    distance_ = settled_ ? distance_ + (target - distance_) * (1 - std::exp(-std::max(dt, 0.0f) / kEase)) : target;
    settled_ = true;
    view_.pose.position = aim - forward * distance_;
    const engine::Vector2 middle = area.center();
    view_.ndcShift = {middle.x / screen.x * 2 - 1, middle.y / screen.y * 2 - 1};
}

} // namespace app
