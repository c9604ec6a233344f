/*
 * Registers the sky's reset while the program's static objects are initialised.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/StaticResets.h"

namespace {
const bool registered = engine::StaticResets::Add(&engine::RenderSettings::ResetStatics);
}
