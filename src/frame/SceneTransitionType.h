#pragma once
// The direction of a map switch, stored as int.

enum class SceneTransitionType : int { Current = 0, Next = 1, Previous = 2 };
