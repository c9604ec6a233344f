#include "core/CalcUtils.h"
#include "economy/MoneyText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

// Asked in this order, each value must read as the formatter writes it: repeats, values that
// differ only in the power of ten, zero and minus zero, and the non-finite ones.
TEST(MoneyText, EveryValueReadsAsTheFormatterWritesItWhateverCameBefore) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<LargeNumber> values = {
        LargeNumber(1.5, 3),  LargeNumber(1.5, 3), LargeNumber(1.5, 6), LargeNumber(1.5, 3),
        LargeNumber(7.25, 0), LargeNumber(0.0),    -LargeNumber(0.0),   LargeNumber(0.0),
        LargeNumber(-3.5, 0), LargeNumber(nan, 0), LargeNumber(nan, 0), LargeNumber(INFINITY, 0),
        -LargeNumber(INFINITY, 0), LargeNumber(9.99996, 5), LargeNumber(2.6207232, 26), LargeNumber(2.6207233, 26),
    };
    MoneyText text;
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(text.Of(values[i]), CalcUtils::FormatNumber(values[i])) << "value " << i;
}
