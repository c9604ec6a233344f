#pragma once
// Marks one cap slot inside a ring. It carries nothing: its world position is where the cap goes.

#include "platform/core/Component.h"

class PastaCapPosition : public engine::Component {};
