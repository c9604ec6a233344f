// libFuzzer target: see fuzz::PrefsArrays.
#include "FuzzTargetMain.h"

EXTRUDER_FUZZ_TARGET(fuzz::PrefsArrays)
