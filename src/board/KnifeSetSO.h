#pragma once
// A knife set: one knife template per ring (index = ring index), each long enough to pass over
// the caps of its ring. Authored in content; shared by the boards that use it.

#include "platform/core/Template.h"

#include <memory>
#include <string>
#include <vector>

class KnifeSetSO {
public:
    std::string name;
    std::vector<std::shared_ptr<const engine::Template>> KnifeList;
};
