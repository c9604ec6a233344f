#pragma once
// A 4 × 4 matrix for drawing: column-major (m[column * 4 + row]) so that the renderer can hand it
// to OpenGL as it is. World space is the game's left-handed space (x right, y up, z forward,
// away from a camera with no rotation); View() converts to the right-handed eye space OpenGL
// expects by mirroring z, and Perspective() takes a vertical field of view in degrees.

#include "platform/Math.h"

#include <cmath>

namespace engine {

struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4 Identity() { return {}; }
    float& At(int row, int col) { return m[col * 4 + row]; }
    float At(int row, int col) const { return m[col * 4 + row]; }

    Matrix4 operator*(const Matrix4& o) const {
        Matrix4 r;
        for (int c = 0; c < 4; ++c)
            for (int rr = 0; rr < 4; ++rr) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += At(rr, k) * o.At(k, c);
                r.At(rr, c) = s;
            }
        return r;
    }
    Vector3 MultiplyPoint(Vector3 p) const {
        float x = At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3);
        float y = At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3);
        float z = At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3);
        float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
        return w != 0 ? Vector3{x / w, y / w, z / w} : Vector3{x, y, z};
    }

    // Translation × rotation × scale, the placement of a scene object.
    static Matrix4 TRS(Vector3 t, Quaternion q, Vector3 s) {
        Vector3 ax = q * Vector3{s.x, 0, 0}, ay = q * Vector3{0, s.y, 0}, az = q * Vector3{0, 0, s.z};
        Matrix4 r;
        r.m[0] = ax.x; r.m[1] = ax.y; r.m[2] = ax.z;
        r.m[4] = ay.x; r.m[5] = ay.y; r.m[6] = ay.z;
        r.m[8] = az.x; r.m[9] = az.y; r.m[10] = az.z;
        r.m[12] = t.x; r.m[13] = t.y; r.m[14] = t.z;
        return r;
    }
    // World to OpenGL eye space for a camera at `pos` turned by `rot` (looking along its forward).
    static Matrix4 View(Vector3 pos, Quaternion rot) {
        Quaternion inv = rot.Inverse();
        Vector3 ax = inv * Vector3::Right(), ay = inv * Vector3::Up(), az = inv * Vector3::Forward();
        Vector3 t = inv * (-pos);
        Matrix4 r;
        r.m[0] = ax.x; r.m[1] = ax.y; r.m[2] = -ax.z;
        r.m[4] = ay.x; r.m[5] = ay.y; r.m[6] = -ay.z;
        r.m[8] = az.x; r.m[9] = az.y; r.m[10] = -az.z;
        r.m[12] = t.x; r.m[13] = t.y; r.m[14] = -t.z;
        return r;
    }
    static Matrix4 Perspective(float fovYDeg, float aspect, float nearZ, float farZ) {
        float f = 1.0f / std::tan(fovYDeg * kDeg2Rad * 0.5f);
        Matrix4 r;
        r.m[0] = f / aspect;
        r.m[5] = f;
        r.m[10] = (farZ + nearZ) / (nearZ - farZ);
        r.m[11] = -1;
        r.m[14] = 2 * farZ * nearZ / (nearZ - farZ);
        r.m[15] = 0;
        return r;
    }
};

} // namespace engine
