#pragma once
// The libFuzzer entry of one target: the bytes go to one of FuzzEntryPoints' functions.

#include "../FuzzEntryPoints.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#define EXTRUDER_FUZZ_TARGET(entry)                                                            \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {        \
        static const bool quiet = (fuzz::QuietLog(), true);                                    \
        (void)quiet;                                                                           \
        entry(std::string_view(reinterpret_cast<const char*>(data), size));                   \
        return 0;                                                                              \
    }
