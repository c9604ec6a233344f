#include "content/MainSceneParts.h"

namespace content {

void BuildMapTransition(MainSceneRoots&) {}
void BuildLoadingBar(MainSceneRoots&) {}
void BuildPointer(MainSceneRoots&) {}

} // namespace content
