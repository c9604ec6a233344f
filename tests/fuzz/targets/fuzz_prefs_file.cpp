// libFuzzer target: see fuzz::PrefsFile.
#include "FuzzTargetMain.h"

EXTRUDER_FUZZ_TARGET(fuzz::PrefsFile)
