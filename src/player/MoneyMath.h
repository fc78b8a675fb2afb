// MoneyMath: the overflow-safe arithmetic behind every amount of money and every price.
#pragma once

#include <cstdint>
#include <string_view>

namespace wm {

struct MoneyMath {
    static constexpr std::int64_t kMax = INT64_MAX;

    // a + b, held at the largest (or smallest) signed 64-bit value instead of wrapping.
    static std::int64_t AddSaturating(std::int64_t a, std::int64_t b);
    // A float truncated toward zero; beyond the range it holds at the nearest end, NaN gives 0.
    // Prices far past any balance thus stay unaffordable instead of turning negative.
    static std::int64_t TruncToInt64(float value);
    static std::int32_t TruncToInt32(float value);
    // A whole decimal number ("-12", "9223372036854775807"), nothing before or after it.
    static bool ParseInt64(std::string_view text, std::int64_t& out);
};

}  // namespace wm
