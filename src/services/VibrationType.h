#pragma once
// The two haptics the game plays: a light tap for each cut piece, the success pattern for a
// purchase. Stored as int.

enum class VibrationType : int { Light = 0, Success = 1 };
