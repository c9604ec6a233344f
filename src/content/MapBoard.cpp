#include "content/MapBoard.h"

#include "content/BoardBuilder.h"

namespace content {

void BuildBoard(int mapIndex, engine::Scene& scene, engine::GameObject& root) { BoardBuilder::Build(mapIndex, scene, root); }

} // namespace content
