#pragma once
// The procedural shapes the mesh library is made of. Round shapes have their axis along z (the
// board lies in the x-y plane and faces the camera along z).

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
    // A sphere of radius 0.5.
    static MeshData Sphere(int rings = 16, int segments = 24);
    // A tube screwed into a helix along z (radius 0.5 overall).
    static MeshData Helix(int turns = 3, int segments = 96, int sides = 8);
    // A flower of `petals` petals in the x-y plane whose blend shape opens them from folded
    // (pointing along +z) to flat.
    static MeshData Flower(int petals = 6);
};

} // namespace app
