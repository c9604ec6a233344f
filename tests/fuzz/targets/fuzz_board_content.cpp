// libFuzzer target: see fuzz::BoardContent.
#include "FuzzTargetMain.h"

EXTRUDER_FUZZ_TARGET(fuzz::BoardContent)
