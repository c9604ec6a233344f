#pragma once
// Whether one interface element is shown (Canvas::IsElementShown), for a component that asks
// every frame. The walk up to the element's canvases is done again only when the hierarchy, or a
// canvas or a graphic under one, changed since the last call (GameObject::StructureVersion,
// InterfaceVersion); the element's own enabled and active state is read on every call. Owned by
// the component that asks; it keeps no pointer it follows.

#include <cstdint>

namespace engine {

class Component;

class ShownCheck {
public:
    bool IsShown(const Component& element);

private:
    const Component* element_ = nullptr; // compared, never followed
    std::uint64_t structureVersion_ = 0;
    std::uint64_t interfaceVersion_ = 0;
    bool canvasesShown_ = false; // every canvas above the element shown (or none there)
};

} // namespace engine
