// The JSON writers: pairs in order, texts quoted and escaped, numbers and flags plain.
#include <cmath>
#include <limits>

#include "CoreFixture.h"
#include "core/EasyCode.h"
#include "engine/store/PlayerPrefs.h"

namespace wm::test {
namespace {

using EasyCodeJsonTest = CoreFixture;

// Pins down the exact text EasyCode's JSON writers produce, since the results are compared as
// whole strings, spacing and order included. A flat list is read as alternating keys and values, a
// map in its key order, and the Wendlemark variant appends three player fields taken from
// PlayerPrefs. The fixture's log shows the warning for a leftover key.
TEST_F(EasyCodeJsonTest, PairsFromAnArrayOfKeysAndValues) {
    struct Case {
        std::vector<JsonValue> pairs;
        const char* json;
    };
    // A float prints as its short form 1.1, not widened to 1.10000002; 18446744073709551615 is the
    // unsigned 64-bit maximum and must not turn negative; infinity and NaN have no JSON form, so
    // they become null.
    const Case cases[] = {
        {{"a", "x", "b", 2}, R"({"a":"x","b":2})"},
        {{"PlayerLevel", 5}, R"({"PlayerLevel":5})"},
        {{}, "{}"},
        {{"f", 1.1f, "d", 0.25, "neg", -3, "big", std::uint64_t(18446744073709551615u)},
         R"({"f":1.1,"d":0.25,"neg":-3,"big":18446744073709551615})"},
        {{"on", true, "off", false}, R"({"on":true,"off":false})"},
        {{"inf", std::numeric_limits<double>::infinity(), "nan", std::nanf("")}, R"({"inf":null,"nan":null})"},
        {{7, "seven"}, R"({"7":"seven"})"},
        {{"comma", "a,"}, R"({"comma":"a,"})"},
    };
    for (const auto& c : cases) EXPECT_EQ(EasyCode::StringToJson(c.pairs), c.json);
}

TEST_F(EasyCodeJsonTest, TextsAreEscapedSoTheOutputIsAlwaysJson) {
    const std::string tricky = "say \"hi\" C:\\x\nnext\x01\tend";
    EXPECT_EQ(EasyCode::StringToJson(std::vector<JsonValue>{tricky, tricky}),
              R"({"say \"hi\" C:\\x\nnext\u0001\tend":"say \"hi\" C:\\x\nnext\u0001\tend"})");
    // UTF-8 bytes pass through as they are; only the control character is escaped.
    EXPECT_EQ(EasyCode::StringToJson(std::vector<JsonValue>{"city", "Zürich \x1f"}), "{\"city\":\"Zürich \\u001f\"}");
}

TEST_F(EasyCodeJsonTest, ADictionaryInItsOrder) {
    const std::map<std::string, JsonValue> dic = {{"b", 2}, {"a", "x"}, {"q\"", "\\"}};
    EXPECT_EQ(EasyCode::StringToJson(dic), R"({"a":"x","b":2,"q\"":"\\"})");
    EXPECT_EQ(EasyCode::StringToJson(std::map<std::string, JsonValue>{}), "{}");
}

TEST_F(EasyCodeJsonTest, AKeyWithoutAValueIsDroppedWithAWarning) {
    EXPECT_EQ(EasyCode::StringToJson(std::vector<JsonValue>{"a", 1, "lonely"}), R"({"a":1})");
    EXPECT_EQ(log.Count(LogLevel::Warning, {"lonely"}), 1) << log.Dump();
}

TEST_F(EasyCodeJsonTest, PlayerFieldsFollowThePairs) {
    PlayerPrefs::SetString("Gold", "123456789012");
    PlayerPrefs::SetInt("levelKey", 4);
    // The stored level 4 comes out as 5, and Gold is kept as text but written as a bare number.
    EXPECT_EQ(EasyCode::StringToJsonWendlemark({"action", "build", "id", 3}),
              R"({"action":"build","id":3,"user_coin":123456789012,"user_level":5,"user_map":0})");
    EXPECT_EQ(EasyCode::StringToJsonWendlemark({}), R"({"user_coin":123456789012,"user_level":5,"user_map":0})");
    PlayerPrefs::DeleteAll();
    // With nothing stored the level starts at 0 + 1.
    EXPECT_EQ(EasyCode::StringToJsonWendlemark({"a", "b"}), R"({"a":"b","user_coin":0,"user_level":1,"user_map":0})");
}

}  // namespace
}  // namespace wm::test
