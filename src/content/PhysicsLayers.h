#pragma once
// The game's physics layers and which of them meet. Caps hear only the blades that leave them;
// pieces touch nothing that listens, so they are kept out of the trigger tests altogether.

namespace engine {
class PhysicsWorld;
}

namespace content {

class PhysicsLayers {
public:
    static constexpr int kDefault = 0; // caps, blades and everything not named here
    static constexpr int kPasta = 8;   // pieces, from their pool to the floor

    // Sets the world's matrix: pieces meet no layer.
    static void Apply(engine::PhysicsWorld& world);
};

} // namespace content
