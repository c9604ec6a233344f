#pragma once
// Authored data naming the preference key of one daily count. The component that writes the
// count and the mission requirement that reads it share one asset, so they always agree on the
// key. Content files create these; components hold them by shared pointer.

#include <string>

class MissionProgressKeyData {
public:
    std::string progressKey;
};
