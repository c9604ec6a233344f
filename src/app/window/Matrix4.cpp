#include "app/window/Matrix4.h"

#include <cmath>

namespace app {

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, col);
            r.at(row, col) = s;
        }
    return r;
}

Matrix4 Matrix4::Perspective(float fovYDegrees, float aspect, float n, float f) {
    const float t = 1.0f / std::tan(fovYDegrees * engine::kDeg2Rad * 0.5f);
    Matrix4 p;
    p.at(0, 0) = t / (aspect > 0 ? aspect : 1.0f);
    p.at(1, 1) = t;
    p.at(2, 2) = (f + n) / (n - f);
    p.at(2, 3) = 2.0f * f * n / (n - f);
    p.at(3, 2) = -1.0f;
    p.at(3, 3) = 0.0f;
    return p;
}

Matrix4 Matrix4::Orthographic(float hw, float hh, float n, float f) {
    Matrix4 o;
    o.at(0, 0) = 1.0f / hw;
    o.at(1, 1) = 1.0f / hh;
    o.at(2, 2) = -2.0f / (f - n);
    o.at(2, 3) = -(f + n) / (f - n);
    return o;
}

engine::Quaternion Matrix4::LookAlong(engine::Vector3 d) {
    const float yaw = std::atan2(d.x, d.z) * engine::kRad2Deg;
    const float pitch = std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)) * engine::kRad2Deg;
    return engine::Quaternion::Euler(pitch, yaw, 0);
}

Matrix4 Matrix4::TranslationRotationScale(engine::Vector3 t, engine::Quaternion q, engine::Vector3 s) {
    const engine::Vector3 axes[3] = {q * engine::Vector3{s.x, 0, 0}, q * engine::Vector3{0, s.y, 0},
                                     q * engine::Vector3{0, 0, s.z}};
    Matrix4 r;
    for (int c = 0; c < 3; ++c) {
        r.at(0, c) = axes[c].x;
        r.at(1, c) = axes[c].y;
        r.at(2, c) = axes[c].z;
    }
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Matrix4 Matrix4::View(const engine::CameraPose& pose) {
    // The inverse of the camera's placement, then z negated (left-handed world, right-handed GL).
    const engine::Quaternion inv = pose.rotation.Inverse();
    const engine::Vector3 x = inv * engine::Vector3{1, 0, 0};
    const engine::Vector3 y = inv * engine::Vector3{0, 1, 0};
    const engine::Vector3 z = inv * engine::Vector3{0, 0, 1};
    const engine::Vector3 t = inv * (-pose.position);
    Matrix4 v;
    v.at(0, 0) = x.x; v.at(0, 1) = y.x; v.at(0, 2) = z.x; v.at(0, 3) = t.x;
    v.at(1, 0) = x.y; v.at(1, 1) = y.y; v.at(1, 2) = z.y; v.at(1, 3) = t.y;
    v.at(2, 0) = -x.z; v.at(2, 1) = -y.z; v.at(2, 2) = -z.z; v.at(2, 3) = -t.z;
    return v;
}

} // namespace app
