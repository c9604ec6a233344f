#include "platform/RenderSettings.h"

#include "platform/StaticResets.h"

namespace {
const bool registered = engine::StaticResets::Add(&engine::RenderSettings::ResetStatics);
}
