#pragma once
// A component that scenes may carry; it has no behaviour and leaves the time scale alone.

#include "platform/core/Component.h"

class TimeScaleManager : public engine::Component {};
