// libFuzzer target: see fuzz::RemoteConfig.
#include "FuzzTargetMain.h"

EXTRUDER_FUZZ_TARGET(fuzz::RemoteConfig)
