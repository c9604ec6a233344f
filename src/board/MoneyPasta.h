#pragma once
// The plain piece of the money boards: it moves straight out of its cap.

#include "board/StraightPasta.h"

class MoneyPasta : public StraightPasta {};
