// LanguageMgr: the language chosen at start, lookups by id and column, and switching.
#include <gtest/gtest.h>

#include "engine/store/LogCapture.h"
#include "engine/store/PlayerPrefs.h"
#include "locale/LocaleFixture.h"

namespace wm::test {
namespace {

// A table of cases feeds CreateManager a locale environment, a saved name and an override, then
// reads back which language the creation step chose. The remaining tests change `type`, directly
// or through ChangeLanguage, and look at the text, warnings and store entries that follow.
// Whatever should influence the choice has to be in place before CreateManager runs, because the
// choice is made there. The instance pointer, the override and the store are reached through
// statics, so they outlast a single manager object.
struct ChoiceCase {
    const char* name;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* saved;     // "Language" in the store, null when absent
    const char* override;  // --lang, null when not given
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is reported by its name
// and not as the raw bytes of the struct.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

// LocaleFixture already brings the test base class, so WithParamInterface adds just the parameter;
// TestWithParam would bring a second test base.
class LanguageChoice : public LocaleFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoice, CreationStepPicksSavedChoiceThenSystemLanguage) {
    const ChoiceCase& c = GetParam();
    // All three variables are replaced on every case, with null meaning unset, so the locale of
    // the machine running the tests cannot leak in.
    env.Set(c.lcAll, c.lcMessages, c.lang);
    // The test is for null, not for emptiness: SavedEmptyIgnored really stores "", whereas a null
    // leaves the key absent.
    if (c.saved) PlayerPrefs::SetString(LanguageMgr::kLanguageKey, c.saved);
    if (c.override) {
        // The case stops here if the override is refused, since the language checked below would
        // then come from another source. Case is ignored for overrides: "Spanish" is accepted,
        // while a saved "German" is not.
        ASSERT_TRUE(LanguageMgr::SetOverride(c.override));
    }
    EXPECT_EQ(int(CreateManager().type), c.expected);
    EXPECT_EQ(LanguageMgr::Instance, scene.Find("LanguageMgr")->GetComponent<LanguageMgr>());
}

// The cases pin down the order saved name, override, LC_ALL, LC_MESSAGES, LANG. A set "C" counts
// as an answer: with LC_ALL "C" and LANG "ru_RU.UTF-8" the result is en. An empty LC_ALL is
// skipped, so "vi_VN" in LANG decides. The lambda turns each name into part of the test's name, so
// names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    ::testing::Values(
        ChoiceCase{"NothingSetIsEnglish", nullptr, nullptr, nullptr, nullptr, nullptr, LanguageMgr::en},
        ChoiceCase{"PosixCIsEnglish", nullptr, nullptr, "C", nullptr, nullptr, LanguageMgr::en},
        ChoiceCase{"CUtf8IsEnglish", nullptr, nullptr, "C.UTF-8", nullptr, nullptr, LanguageMgr::en},
        ChoiceCase{"BrazilIsPortuguese", nullptr, nullptr, "pt_BR", nullptr, nullptr, LanguageMgr::portuguese},
        ChoiceCase{"FrenchFallsBackToEnglish", nullptr, nullptr, "fr_FR.UTF-8", nullptr, nullptr, LanguageMgr::en},
        ChoiceCase{"UnknownNameIsEnglish", nullptr, nullptr, "klingon", nullptr, nullptr, LanguageMgr::en},
        ChoiceCase{"TaiwanIsTraditional", nullptr, nullptr, "zh_TW.UTF-8", nullptr, nullptr, LanguageMgr::cnt},
        ChoiceCase{"HongKongIsTraditional", nullptr, nullptr, "zh_HK.Big5-HKSCS", nullptr, nullptr, LanguageMgr::cnt},
        ChoiceCase{"MainlandIsSimplified", nullptr, nullptr, "zh_CN.UTF-8", nullptr, nullptr, LanguageMgr::cn},
        ChoiceCase{"BareChineseIsSimplified", nullptr, nullptr, "zh", nullptr, nullptr, LanguageMgr::cn},
        ChoiceCase{"Korean", nullptr, nullptr, "ko_KR.UTF-8", nullptr, nullptr, LanguageMgr::korean},
        ChoiceCase{"Japanese", nullptr, nullptr, "ja_JP.eucJP", nullptr, nullptr, LanguageMgr::japan},
        ChoiceCase{"Vietnamese", nullptr, nullptr, "vi_VN", nullptr, nullptr, LanguageMgr::vietnam},
        ChoiceCase{"Thai", nullptr, nullptr, "th_TH.UTF-8", nullptr, nullptr, LanguageMgr::thailand},
        ChoiceCase{"MexicanSpanish", nullptr, nullptr, "es_MX.UTF-8", nullptr, nullptr, LanguageMgr::spanish},
        ChoiceCase{"SwissGerman", nullptr, nullptr, "de_CH", nullptr, nullptr, LanguageMgr::german},
        ChoiceCase{"Russian", nullptr, nullptr, "ru_RU.KOI8-R", nullptr, nullptr, LanguageMgr::russian},
        ChoiceCase{"LcAllBeatsLang", "de_DE.UTF-8", nullptr, "ru_RU.UTF-8", nullptr, nullptr, LanguageMgr::german},
        ChoiceCase{"LcAllCBeatsLang", "C", nullptr, "ru_RU.UTF-8", nullptr, nullptr, LanguageMgr::en},
        ChoiceCase{"LcMessagesBeatsLang", nullptr, "ko_KR", "th_TH", nullptr, nullptr, LanguageMgr::korean},
        ChoiceCase{"EmptyLcAllIsSkipped", "", nullptr, "vi_VN", nullptr, nullptr, LanguageMgr::vietnam},
        ChoiceCase{"SavedBeatsSystem", nullptr, nullptr, "ja_JP.UTF-8", "german", nullptr, LanguageMgr::german},
        ChoiceCase{"SavedWrongCaseIgnored", nullptr, nullptr, "ja_JP.UTF-8", "German", nullptr, LanguageMgr::japan},
        ChoiceCase{"SavedUnknownIgnored", nullptr, nullptr, "ja_JP.UTF-8", "french", nullptr, LanguageMgr::japan},
        ChoiceCase{"SavedEmptyIgnored", nullptr, nullptr, "th_TH", "", nullptr, LanguageMgr::thailand},
        ChoiceCase{"SavedSimplifiedChinese", nullptr, nullptr, "en_US", "cn", nullptr, LanguageMgr::cn},
        ChoiceCase{"OverrideBeatsSystem", "de_DE", nullptr, nullptr, nullptr, "Spanish", LanguageMgr::spanish},
        ChoiceCase{"SavedBeatsOverride", nullptr, nullptr, "de_DE", "russian", "spanish", LanguageMgr::russian}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(LocaleFixture, UnknownOverrideIsRefusedAndTheSystemLanguageStays) {
    LogCapture log;
    env.Set(nullptr, nullptr, "ko_KR");
    // A refused name must leave no override behind; otherwise the ko_KR set above could not decide
    // the language at creation.
    EXPECT_FALSE(LanguageMgr::SetOverride("french"));
    EXPECT_EQ(log.Count(LogLevel::Warning, {"--lang french"}), 1);
    EXPECT_EQ(CreateManager().type, LanguageMgr::korean);
}

TEST_F(LocaleFixture, GetByIdReadsTheColumnOfTheCurrentType) {
    FillTable(3);
    LanguageMgr& mgr = CreateManager();
    // The order must match the numeric values of LanguageType, because the loop index serves both
    // as the type and as the position here. Type 2, for example, must read "en 2" from row 2.
    const char* columns[] = {"cn",   "tcn",      "en",      "korean",     "japan",  "vietnam",
                             "thailand", "spanish", "portuguese", "german", "russian"};
    for (int type = 0; type < LanguageMgr::kLanguageCount; ++type) {
        mgr.type = LanguageMgr::LanguageType(type);
        EXPECT_EQ(mgr.GetById(2), std::string(columns[type]) + " 2") << "type " << type;
    }
    // The valid types are 0 to 10, so -1 and 11 are the nearest values outside. They fall back to
    // the English column and do not give empty text.
    for (int outside : {-1, 11, 99}) {
        mgr.type = LanguageMgr::LanguageType(outside);
        EXPECT_EQ(mgr.GetById(1), "en 1") << "type " << outside;
    }
}

TEST_F(LocaleFixture, EmptyCellIsEmptyWithoutFallback) {
    FillTable(2);
    // One cell is blanked and its neighbour in row 0 is kept, which separates an empty translation
    // from a column that is not read at all. The English text of row 1 must not step in.
    tables.language.mutable_items(1)->set_string_german("");
    LanguageMgr& mgr = CreateManager();
    mgr.type = LanguageMgr::german;
    EXPECT_EQ(mgr.GetById(1), "");
    EXPECT_EQ(mgr.GetById(0), "german 0");
}

TEST_F(LocaleFixture, IdsOutsideTheTableGiveEmptyTextAndAWarning) {
    FillTable(300);
    LanguageMgr& mgr = CreateManager();
    LogCapture log;
    // With 300 rows the valid ids run from 0 to 299, so 300 is the first one past the end.
    for (int id : {-1, 300, 5000}) {
        // The marker shows that a failed TryGetById leaves the caller's string untouched and does
        // not clear it.
        std::string out = "kept";
        EXPECT_EQ(mgr.GetById(id), "") << id;
        EXPECT_FALSE(mgr.TryGetById(id, out));
        EXPECT_EQ(out, "kept");
    }
    // Six lookups give three warnings: one for each id, not one for each call.
    EXPECT_EQ(log.Count(LogLevel::Warning, {"outside the language table", "300 rows"}), 3);
    EXPECT_EQ(mgr.GetById(299), "en 299");
}

TEST_F(LocaleFixture, LookupBeforeTablesIsEmpty) {
    FillTable(1);
    LanguageMgr& mgr = CreateManager();
    // The pointer is cleared after the manager exists, and row 0 is still in the fixture's table.
    // The empty result therefore comes from the missing tables object and not from a bad id.
    ProtobufMsg::Instance = nullptr;
    LogCapture log;
    EXPECT_EQ(mgr.GetById(0), "");
    EXPECT_EQ(log.Count(LogLevel::Warning, {"before the tables"}), 1);
}

TEST_F(LocaleFixture, ChangeLanguageSavesTheNameForTheNextLaunch) {
    FillTable(1);
    // The system language is Japanese, so German can come from nowhere but ChangeLanguage and,
    // later, the saved name.
    env.Set(nullptr, nullptr, "ja_JP.UTF-8");
    CreateManager().ChangeLanguage(LanguageMgr::german);
    EXPECT_EQ(LanguageMgr::Instance->type, LanguageMgr::german);
    Frames(1);
    Relaunch();
    // The name is stored, not the number, in the exact lower-case spelling that the creation step
    // accepts.
    EXPECT_EQ(PlayerPrefs::GetString(LanguageMgr::kLanguageKey), "german");
    // The old manager has to be gone, with a frame run after Destroy, before another is created.
    // The last check then exercises a new choice, where the saved "german" wins over ja_JP.
    scene.Destroy(scene.Find("LanguageMgr"));
    Frames(1);
    EXPECT_EQ(LanguageMgr::Instance, nullptr);
    EXPECT_EQ(CreateManager().type, LanguageMgr::german);
}

TEST_F(LocaleFixture, ChangeLanguageRefusesValuesOutsideTheEleven) {
    FillTable(1);
    env.Set(nullptr, nullptr, "vi_VN");
    LanguageMgr& mgr = CreateManager();
    LogCapture log;
    // Both neighbours of the range 0 to 10 are tried; each is refused with its own warning.
    for (int bad : {-1, 11}) mgr.ChangeLanguage(bad);
    EXPECT_EQ(mgr.type, LanguageMgr::vietnam);
    // The missing key also shows that a language taken from the system at creation is not written
    // to the store.
    EXPECT_FALSE(PlayerPrefs::HasKey(LanguageMgr::kLanguageKey));
    EXPECT_EQ(log.Count(LogLevel::Warning, {"not one of the 11 languages"}), 2);
}

TEST(LanguageNames, RoundTripAndCase) {
    for (int value = 0; value < LanguageMgr::kLanguageCount; ++value) {
        std::string_view name = LanguageMgr::LanguageName(value);
        EXPECT_EQ(LanguageMgr::FromName(name), value) << name;
        std::string upper(name);
        // The cast matters because std::toupper is undefined for negative values, which a plain
        // char may hold.
        for (char& ch : upper) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        // FromName is the strict lookup and gives -1 on a difference in case; FromNameNoCase
        // accepts the same text. Saved names and --lang differ in the same way.
        EXPECT_EQ(LanguageMgr::FromName(upper), -1) << upper;
        EXPECT_EQ(LanguageMgr::FromNameNoCase(upper), value) << upper;
    }
    // An index outside the range gives an empty name, so a caller can test for it without checking
    // the range first.
    EXPECT_EQ(LanguageMgr::LanguageName(11), "");
    EXPECT_EQ(LanguageMgr::LanguageName(-1), "");
}

}  // namespace
}  // namespace wm::test
