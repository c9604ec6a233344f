// libFuzzer target: see fuzz::MissionContent.
#include "FuzzTargetMain.h"

EXTRUDER_FUZZ_TARGET(fuzz::MissionContent)
