#include "content/MapBoard.h"

namespace content {

// Boards are not authored yet: a map is its cameras and an empty spot.
void BuildBoard(int, engine::Scene&, engine::GameObject&) {}

} // namespace content
