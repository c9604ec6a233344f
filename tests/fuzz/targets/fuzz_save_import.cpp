// libFuzzer target: see fuzz::SaveImport.
#include "FuzzTargetMain.h"

EXTRUDER_FUZZ_TARGET(fuzz::SaveImport)
