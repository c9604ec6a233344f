// libFuzzer target: see fuzz::HeadlessScript.
#include "FuzzTargetMain.h"

EXTRUDER_FUZZ_TARGET(fuzz::HeadlessScript)
