#pragma once
// The commit the executable was built from ("3f2a9c1d0b7e", "-dirty" appended when the checkout
// had changes, "unknown" outside a git checkout); the build writes its definition.

namespace engine {
const char* BuildCommit();
} // namespace engine
