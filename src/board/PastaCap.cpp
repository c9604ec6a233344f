#include "board/PastaCap.h"

#include "board/Knife.h"
#include "board/Pasta.h"
#include "board/PastaManager.h"
#include "board/SecondKnife.h"
#include "platform/physics/Collider.h"

#include <cmath>

namespace {

// The rotation whose forward points along `forward` and whose up lies as near `upHint` as it can.
engine::Quaternion LookRotation(engine::Vector3 forward, engine::Vector3 upHint) {
    using engine::Vector3;
    Vector3 f = forward.Normalized();
    if (f == Vector3{}) return engine::Quaternion::Identity();
    Vector3 r = Vector3::Cross(upHint, f).Normalized();
    if (r == Vector3{}) r = Vector3::Cross(Vector3::Up(), f).Normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix columns r, u, f to a quaternion.
    float m00 = r.x, m11 = u.y, m22 = f.z, trace = m00 + m11 + m22;
    engine::Quaternion q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q;
}

} // namespace

void PastaCap::Start() {
    if (!pasta) return;
    amountToMove = pasta->position.y;
    engine::Vector3 here = transform().position();
    engine::Vector3 centre = PastaManager ? PastaManager->transform().position() : here;
    // Forward at the board centre within the board plane; up out of the board, towards the viewer.
    transform().SetRotation(LookRotation(engine::Vector3{centre.x, centre.y, here.z} - here, {0, 0, -1}));
    engine::Vector3 up = transform().up();
    startPosition = pasta->rotating ? here + up * amountToMove : here - up * std::fabs(amountToMove);
}

void PastaCap::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& go = other.gameObject();
    if (go.GetComponent<Knife>() || go.GetComponent<SecondKnife>()) CreatePasta();
}

void PastaCap::CreatePasta() {
    auto& pool = spawnGolden ? goldenPool : ordinaryPool;
    if (!pool) return;
    Pasta* piece = pool->Get();
    if (!piece) return;
    piece->isGolden = spawnGolden;
    piece->pastaPool = pool;
    piece->PastaManager = PastaManager;
    piece->Initialize(startPosition, transform().rotation(), std::fabs(amountToMove));
}
