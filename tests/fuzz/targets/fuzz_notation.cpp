// libFuzzer target: see fuzz::Notation.
#include "FuzzTargetMain.h"

EXTRUDER_FUZZ_TARGET(fuzz::Notation)
