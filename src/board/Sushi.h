#pragma once
// A sushi roll: it moves straight out of its cap.

#include "board/StraightPasta.h"

class Sushi : public StraightPasta {};
