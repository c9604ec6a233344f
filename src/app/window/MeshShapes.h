#pragma once
// The procedural shapes the mesh library is made of, built about their own axis z; AlongY turns
// one so that axis is y, the convention of the meshes the game names (a cap, a piece or the
// plate has its axis, its length, along the object's local y; the board's object is turned so
// that this axis faces the camera).

#include "app/window/MeshData.h"

namespace app {

class MeshShapes {
public:
    // A closed cylinder of radius 0.5 from z = -0.5 to 0.5.
    static MeshData Cylinder(int segments = 48);
    // A flat ring: outer radius 0.5, inner radius `inner`, from z = -0.5 to 0.5.
    static MeshData Annulus(float inner, int segments = 64);
    // A box from -0.5 to 0.5 on every axis.
    static MeshData Box();
    // A box from -0.5 to 0.5 across and from 0 to 1 along y: a blade from its hub.
    static MeshData Bar();
    // The same shape with its z axis turned to y (y and z swapped).
    static MeshData AlongY(MeshData m);
    // The same shape moved by `offset` (a plate whose face is at its origin).
    static MeshData Shifted(MeshData m, engine::Vector3 offset);
    // A sphere of radius 0.5.
    static MeshData Sphere(int rings = 16, int segments = 24);
    // A tube screwed into a helix along z (radius 0.5 overall).
    static MeshData Helix(int turns = 3, int segments = 96, int sides = 8);
    // A flower of `petals` petals in the x-y plane whose blend shape opens them from folded
    // (pointing along +z) to flat.
    static MeshData Flower(int petals = 6);
};

} // namespace app
