#pragma once
// Marks the scene object that holds the map-transition interface (the two transition buttons);
// it has no behaviour.

#include "platform/core/Component.h"

class UI_MapTransition : public engine::Component {};
