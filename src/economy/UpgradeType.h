#pragma once
// The three upgrades every map sells. No operation takes it: the buttons name their kind to the
// ad and analytics services by RewardedType.

enum class UpgradeType { Count = 0, Speed = 1, Income = 2 };
