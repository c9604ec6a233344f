#pragma once
// A counter that moves on whenever what the interface can show changes without the hierarchy
// changing: a canvas, or a graphic under one, coming alive or stopping (enabled, disabled, its
// object activated or deactivated, destroyed). What is worked out from the shown interface, such
// as the draw order every tap ray-casts through, can be kept until it moves. Changes to the
// hierarchy move GameObject::StructureVersion() instead; a cache of the interface keys on both.
//
// A graphic under no canvas (a money pop-up over the board, shown by the window as a world label)
// is never part of the interface's order, and the pop-ups come and go many times a second, so
// they leave the counter alone.

#include <cstdint>

namespace engine {

class Component;

class InterfaceVersion {
public:
    static std::uint64_t Current() { return version_; }
    static void NoteChange() { ++version_; }
    // Called by the engine the moment a component's live flag flips, before its hook runs.
    static void NoteLiveChange(Component& c);

private:
    static inline std::uint64_t version_ = 1;
};

} // namespace engine
