#pragma once
// The scenes of the build, in build order (boot scene first, main scene second, then the maps),
// as the content defines them.

#include "platform/SceneManager.h"

#include <vector>

namespace app {

std::vector<engine::SceneEntry> GameBuildList();

} // namespace app
