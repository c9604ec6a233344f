#include "platform/core/StaticResets.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// A function-local static, so registrations from other translation units' initializers never
// run before the list exists.
std::vector<StaticResets::Fn>& List() {
    static std::vector<StaticResets::Fn> list;
    return list;
}
} // namespace

bool StaticResets::Add(Fn reset) {
    auto& list = List();
    if (std::find(list.begin(), list.end(), reset) == list.end()) list.push_back(reset);
    return true;
}

void StaticResets::RunAll() {
    for (Fn reset : List()) reset();
}

} // namespace engine
