#pragma once
// The five pasta kinds, the knife and its hub as meshes made from a few numbers, each about its
// own axis z like MeshShapes (MeshLibrary turns them onto y): the piece is seen end-on, down that
// axis, as it comes out of its hole towards the viewer. A late board keeps some thousands of
// pieces out, each drawn twice (its shadow too), so a piece keeps to about a hundred triangles:
// only what the viewer sees is made (no back faces; the renderer lights both sides).

#include "app/window/MeshData.h"

namespace app {

class PastaShapes {
public:
    // A straight tube with `ridges` grooves along it, cut at a slant at the front (penne).
    static MeshData RidgedTube(int ridges = 8, float inner = 0.26f, float slant = 0.18f, int segments = 24);
    // `strands` tubes screwed round each other (fusilli), `turns` times over the length.
    static MeshData Twist(int strands = 2, float turns = 2.5f, int segments = 28, int sides = 5);
    // A bow pinched in its middle with rippled wings (farfalle), in the x-y plane.
    static MeshData Bow(int columns = 12, int rows = 3);
    // A rolled sheet: a cylinder whose front face shows the sheet's spiral standing out of it.
    static MeshData Roll(float turns = 2.2f, int segments = 24);
    // A blade from its hub along +y (0 to 1), thick in z, with a bevelled edge and a pointed tip.
    static MeshData Blade();
    // The knife's hub: a short cylinder with a rounded rim and a boss in the middle.
    static MeshData Hub(int segments = 24);
};

} // namespace app
