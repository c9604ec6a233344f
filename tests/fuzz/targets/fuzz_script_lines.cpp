// libFuzzer target: see fuzz::ScriptLines.
#include "FuzzTargetMain.h"

EXTRUDER_FUZZ_TARGET(fuzz::ScriptLines)
