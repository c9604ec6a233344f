#pragma once
// The event log's size setting both front ends take: --event-log-limit SIZE, the size at which
// events.jsonl is moved to events.1.jsonl and begun anew (bytes, or with K, KB, M, MB, G, GB;
// default 10 MB; 0 never rotates).

#include <cstdint>
#include <string>
#include <string_view>

namespace app {

bool IsEventLogOption(std::string_view name);
// False, with the reason in error, for a bad value.
bool ParseEventLogOption(const std::string& value, std::uintmax_t& limitBytes, std::string& error);

} // namespace app
