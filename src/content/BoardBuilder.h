#pragma once
// Builds one map's board into its map scene, from the authored content: the board object with
// its pasta manager and cut counter, the rings and their cap slots, the knife manager, and (once
// per run, in the scene that survives map loads) the pool components the boards share.
//
// The board lies in the world's x-y plane around the map root, its up axis along world z (into
// the screen), so caps and pieces face the viewer along −z.

#include "board/PastaCounter.h"

namespace engine {
class GameObject;
class Scene;
} // namespace engine

struct BoardMapContent;

class BoardBuilder {
public:
    // Returns the board object, or null when the content has no board for this map (logged).
    static engine::GameObject* Build(int mapIndex, engine::Scene& scene, engine::GameObject& root);

    // The cut counter kind the content names for a board.
    static PastaCounter& AddCounter(engine::GameObject& board, const BoardMapContent& m);
    // Makes sure the pool components exist, in the scene that survives map loads.
    static void EnsurePools();
};
