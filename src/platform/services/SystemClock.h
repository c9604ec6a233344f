#pragma once
// The real device clock: the system's universal time and the process's time zone (TZ or the
// system setting). Stateless; the front end owns one and injects it.

#include "platform/services/IClock.h"

namespace engine {

class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override;
    std::chrono::seconds UtcOffsetAt(DateTime utc) const override;
};

} // namespace engine
