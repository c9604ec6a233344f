#pragma once
// Marks the root object of one ring of the board. It carries nothing: the ring's place in the
// board's ring list and the slot markers below it are what count.

#include "platform/core/Component.h"

class PastaRing : public engine::Component {};
