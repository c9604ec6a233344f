#pragma once
// A 4x4 matrix in OpenGL's column-major layout, with the few constructions the scene renderer
// needs. The game's world is left-handed (y up, a camera looks along its +z); the view matrix
// flips z so OpenGL's right-handed clip space sees the same picture the game's camera maths
// (Camera::WorldToScreenPoint) describes.

#include "platform/render/CameraPose.h"
#include "platform/core/Math.h"

namespace app {

struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    Matrix4 operator*(const Matrix4& o) const;

    static Matrix4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    // Symmetric box of half extents `halfWidth` x `halfHeight`, depth from nearPlane to farPlane.
    static Matrix4 Orthographic(float halfWidth, float halfHeight, float nearPlane, float farPlane);
    static Matrix4 View(const engine::CameraPose& pose);
    // Moves the projected picture by `shift` in normalised device units (applied after a
    // perspective projection: x' = x + shift.x * w).
    static Matrix4 ShiftNdc(engine::Vector2 shift) {
        Matrix4 s;
        s.at(0, 3) = shift.x;
        s.at(1, 3) = shift.y;
        return s;
    }
    // A rotation whose forward (+z) points along `direction` with no roll (as the game's cameras
    // are turned to look at a point).
    static engine::Quaternion LookAlong(engine::Vector3 direction);
    static Matrix4 TranslationRotationScale(engine::Vector3 t, engine::Quaternion r, engine::Vector3 s);
};

} // namespace app
