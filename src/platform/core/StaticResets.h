#pragma once
// The game keeps some state in class-level members that live for the whole run (the wallet's
// events, the current map, the remote values...). A new start in the same process (the headless
// runner's restart, each test) must begin from scratch, so every such class registers its
// ResetStatics() here from a namespace-scope initializer in its own source file:
//
//     static const bool registered = engine::StaticResets::Add(&CoinManager::ResetStatics);
//
// RunAll() is called by the front end between runs and by test fixtures.

namespace engine {

class StaticResets {
public:
    using Fn = void (*)();
    // Returns true so that it can initialise a static; adding the same function twice keeps one.
    static bool Add(Fn reset);
    static void RunAll();
};

} // namespace engine
