// List texts from the tables: split at the separator, every piece a number of the list's type.
#include <gtest/gtest.h>

#include "core/EasyCode.h"
#include "engine/store/LogCapture.h"

namespace wm::test {
namespace {

// Checks how EasyCode splits a text at a separator and converts the pieces. Texts keep empty
// pieces, so "a__b_" gives four, but a number list is all or nothing: one piece that does not
// convert whole, or does not fit the type, empties the result and logs one warning.
TEST(EasyCodeListTest, SplitsAtEverySeparator) {
    EXPECT_EQ(EasyCode::GetInts("3_5_8", '_'), (std::vector<std::int32_t>{3, 5, 8}));
    EXPECT_EQ(EasyCode::GetInts("-7", '_'), (std::vector<std::int32_t>{-7}));
    EXPECT_EQ(EasyCode::GetLong("1_9000000000000", '_'), (std::vector<std::int64_t>{1, 9000000000000}));
    EXPECT_EQ(EasyCode::GetFloat("1.5_-2_3e2_.25", '_'), (std::vector<float>{1.5f, -2.0f, 300.0f, 0.25f}));
    EXPECT_EQ(EasyCode::GetString("a__b_", '_'), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(EasyCode::GetString("", '_'), (std::vector<std::string>{""}));
    EXPECT_EQ(EasyCode::GetInts("4,2", ','), (std::vector<std::int32_t>{4, 2}));
}

TEST(EasyCodeListTest, ABadPieceWarnsAndGivesAnEmptyList) {
    const char* bad[] = {"", "1__2", "1_", "_1", "x", "1.5", " 1", "2147483648"};
    for (const char* text : bad) {
        // A fresh capture per text keeps each count at one; 2147483648 is one above the 32-bit
        // maximum.
        LogCapture log;
        EXPECT_TRUE(EasyCode::GetInts(text, '_').empty()) << '"' << text << '"';
        EXPECT_EQ(log.Count(LogLevel::Warning, {text}), 1) << '"' << text << '"' << log.Dump();
    }
    LogCapture log;
    EXPECT_TRUE(EasyCode::GetLong("9223372036854775808", '_').empty());
    // Common float parsers accept "inf" and "nan", so both need refusing explicitly.
    EXPECT_TRUE(EasyCode::GetFloat("1_inf", '_').empty());
    EXPECT_TRUE(EasyCode::GetFloat("nan", '_').empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

}  // namespace
}  // namespace wm::test
