#pragma once
// How a failed expectation shows a LargeNumber: mantissa and exponent, exactly.

#include "core/LargeNumber.h"

#include <ostream>

inline void PrintTo(const LargeNumber& n, std::ostream* os) { *os << n.Mantissa() << "e" << n.Exponent(); }
