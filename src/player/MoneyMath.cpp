// MoneyMath: saturating sums, float truncation, decimal parsing.
#include "player/MoneyMath.h"

#include <charconv>
#include <cmath>

namespace wm {

std::int64_t MoneyMath::AddSaturating(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum can overflow only when both operands have the same sign, so the sign of b tells which
    // end was passed.
    return b > 0 ? INT64_MAX : INT64_MIN;
}

std::int64_t MoneyMath::TruncToInt64(float value) {
    // NaN fails both range checks below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // 2^63 is exactly representable; every float below it converts without overflow.
    constexpr float kLimit = 9223372036854775808.0f;
    if (value >= kLimit) return INT64_MAX;
    // -2^63 itself is a valid result, hence the strict comparison.
    if (value < -kLimit) return INT64_MIN;
    return static_cast<std::int64_t>(value);
}

std::int32_t MoneyMath::TruncToInt32(float value) {
    if (std::isnan(value)) return 0;
    constexpr float kLimit = 2147483648.0f;
    if (value >= kLimit) return INT32_MAX;
    if (value < -kLimit) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

bool MoneyMath::ParseInt64(std::string_view text, std::int64_t& out) {
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters such as "12a", and ec reports values out of range.
    // out is left untouched on failure.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    out = value;
    return true;
}

}  // namespace wm
