// The short form of amounts: plain below 1000, then one decimal with K, M, B or T.
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "core/EasyCode.h"

namespace wm::test {
namespace {

struct AmountCase {
    std::int64_t money;
    const char* text;
};

TEST(EasyCodeAmountTest, ShortFormOfEveryRange) {
    const AmountCase cases[] = {
        {0, "0"},
        {999, "999"},
        {-5000, "-5000"},
        {-1000000, "-1000000"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {1000, "1.0K"},
        {1250, "1.3K"},        // an exact half rounds up
        {1050, "1.0K"},        // 1.05 as a float is 1.0499999..., the nearest tenth is 1.0
        {1999, "2.0K"},
        {999999, "1000.0K"},   // K compares the integer, so no M here
        {1000000, "1.0M"},
        {123456789, "123.5M"},
        {999999999, "1.0B"},   // its float is exactly 1e9
        {2500000000, "2.5B"},
        {1000000000000, "1.0T"},
        {1000000000000000, "1000.0T"},
        {std::numeric_limits<std::int64_t>::max(), "9223372.0T"},
    };
    for (const auto& c : cases) EXPECT_EQ(EasyCode::GetLongString(c.money), c.text) << c.money;
}

}  // namespace
}  // namespace wm::test
