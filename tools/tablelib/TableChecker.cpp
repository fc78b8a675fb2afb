// The checks behind CheckTables; each rule names the table fields it reads.
#include "TableChecker.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "NumberText.h"

namespace tablelib {
namespace {

namespace pb = google::protobuf;
using FD = pb::FieldDescriptor;

// The language columns, in the order of the language selector; English is the master copy.
constexpr std::array<const char*, 11> kLanguageColumns = {
    "string_cn",         "string_tcn",     "string_en",       "string_korean",
    "string_japan",      "string_vietnam", "string_thailand", "string_spanish",
    "string_portuguese", "string_german",  "string_russian"};
// MasterText reads this column, and the "_" rules for text ids count only here. CheckLanguageRows
// then holds every other language to the same count, so a wrong translation is reported at its own
// cell and not again at each place that uses the text.
constexpr const char* kMasterLanguage = "string_en";

// Also the top shown shop level in CheckConditionTarget and the divisor behind the LevelLimit
// bound: 2147483647 / 10 = 214748364, and ten times that still fits in 32 bits. CheckGrownAmounts
// raises the reform factor to kReformLevels - 1, because ten levels have nine steps between them.
constexpr int kReformLevels = 10;       // reform levels 0..9 index a building's Reform list
// Rows below this number may carry the "shops_level" condition in CheckRoles; later rows are sold,
// so their Parameter has to read as a price.
constexpr int kRolesOwnedAtStart = 2;   // roles 0 (the thief) and 1

// How many rows a table needs. The name must be the one TableSet::Find knows: a rule whose table
// is not found is skipped without an error.
struct RowCountRule {
  const char* table;
  int min;
  int max;  // 0: no upper limit
  // Printed after a colon at the end of the error, so it has to read as the reason for the limit.
  const char* why;
};

// Where rows are read by fixed number, the minimum is the highest such row plus one: sound ids up
// to 16 need 17 rows, tutorial steps 0 to 20 need 21. Equal limits, as for dailytasks, demand an
// exact count. The 30 of "person" is also the divisor of the weight range in kRanges, so change
// the two together.
constexpr RowCountRule kRowCounts[] = {
    {"achieve", 1, 100, "achievement 0 is the video ladder and the saved state holds 100 achievements"},
    {"dailybonus", 7, 0, "the login reward screen has seven day cells, one row each"},
    {"dailytasks", 3, 3, "the day tasks are 0 smile coins, 1 gold and 2 shop reforms"},
    {"garbage", 1, 0, "row 0 is read"},
    {"guestnum", 1, 0, "tier 0 is the starting customer-count tier"},
    {"guide", 21, 0, "the tutorial shows steps 0 to 20"},
    {"house", 5, 30, "the first-purchase pack gives building 4 and the saved state holds 30 building kinds"},
    {"iap", 12, 0, "row 1 is the free video entry, row 10 the time package and row 11 the first-purchase pack"},
    {"language", 1, 0, "texts are looked up by row"},
    {"level", 2, 0, "the level rules read the next level's row"},
    {"levelopen", 1, 0, "row 0 holds the feature unlock levels"},
    {"luckyrandom", 3, 0, "the wheel shows three reward rows"},
    {"newcity", 1, 0, "city 0 is the starting city"},
    {"person", 2, 30, "roles 0 (the thief) and 1 are always owned and the saved state holds 30 roles"},
    {"site", 30, 0, "the street has 30 plots and row k prices the plot bought when k are owned"},
    {"sound", 17, 0, "the game plays sound ids up to 16"},
    {"superstar", 21, 0, "the 21 superstar pictures take their description from rows 0 to 20"},
};

// Text id fields of the tables, with the number of "_" the code fills into the text.
struct TextIdRule {
  // Table and field are looked up by name at run time. The field must exist in the row type and
  // hold an integer, because Checker::Int reads it without testing either.
  const char* table;
  const char* field;
  // Both limits are inclusive and are compared with the English text only.
  int minUnderscores;
  int maxUnderscores;
};

// The achievement description asks for at least one "_" here because most condition kinds fill one
// number; CheckShopsAtLevel tightens it to exactly two for rows of kind 2. INT_MAX as the upper
// limit means any number is accepted.
constexpr TextIdRule kTextIdFields[] = {
    {"achieve", "Name", 0, INT_MAX}, {"achieve", "Desc", 1, INT_MAX},  // kind 2 checked apart
    {"dailytasks", "des", 1, 1},     {"guide", "Desc", 0, INT_MAX},   {"house", "Name", 0, INT_MAX},
    {"person", "Name", 0, INT_MAX},  {"person", "Desc", 1, INT_MAX},  {"superstar", "desc", 0, INT_MAX},
};

// Texts the code asks for by number.
struct FixedText {
  // The id is the row number in the language table, so an id past the last row is a missing text.
  int id;
  int minUnderscores;
  int maxUnderscores;
  // Shown in brackets after the id, so that whoever edits the table learns which screen needs the
  // text.
  const char* use;
};

// For the upper limit only. A rule of 0 to kAny cannot fail on its "_" count; it still demands
// that the row exists.
constexpr int kAny = INT_MAX;
// The largest id decides how long the language table must be: 289 needs 290 rows, although
// kRowCounts asks for just one. The order of the entries affects nothing but the order of the
// errors.
constexpr FixedText kFixedTexts[] = {
    {70, 1, 1, "sell screen: sale value"},
    {72, 1, 1, "land screen: price in diamonds"},
    {82, 0, kAny, "role shop: unlock condition caption"},
    {84, 0, kAny, "spending power caption"},
    {85, 0, kAny, "not enough gold"},
    {96, 0, kAny, "offline screen: days"},
    {97, 0, kAny, "offline screen: hours"},
    {98, 0, kAny, "offline screen: minutes"},
    {99, 0, kAny, "not enough diamonds"},
    {103, 0, kAny, "build screen: limit of this kind reached"},
    {106, 0, kAny, "not enough smile coins"},
    {107, 1, 1, "settings: level"},
    {108, 1, 1, "settings: diamonds at the next level"},
    {109, 1, 1, "settings: customers"},
    {110, 1, 1, "settings: day"},
    {148, 1, 1, "role card: favourite shop"},
    {149, 2, 2, "night summary: day number and gold"},
    {153, 0, kAny, "day task: reward suffix"},
    {154, 0, kAny, "day task: description caption"},
    {155, 0, kAny, "day task: reward caption"},
    {156, 0, kAny, "day task: complete"},
    {157, 0, kAny, "day task: not complete"},
    {159, 0, kAny, "HUD: sale bar caption"},
    {160, 0, kAny, "HUD: more-people bar caption"},
    {163, 0, kAny, "no video available"},
    {166, 0, kAny, "purchase succeeded"},
    {167, 0, kAny, "purchase failed"},
    {168, 0, kAny, "purchase cancelled"},
    {169, 1, kAny, "locked feature tip"},
    {211, 0, kAny, "idle hint"},
    {212, 1, 1, "upgrade screen: capacity"},
    {213, 1, 1, "upgrade screen: consumption"},
    {214, 1, 1, "upgrade screen: service time"},
    {215, 0, kAny, "upgrade screen: building level"},
    {216, 1, 1, "upgrade screen: capacity gain"},
    {217, 1, 1, "upgrade screen: consumption gain"},
    {218, 1, 1, "upgrade screen: service time gain"},
    {219, 0, kAny, "upgrade screen: building level gain"},
    {221, 1, 1, "role tiers: customers per wave"},
    {231, 1, 1, "role tiers: customers added by the next tier"},
    {236, 1, 1, "lucky wheel: current multiplier"},
    {238, 0, kAny, "settings: switch off"},
    {239, 0, kAny, "settings: switch on"},
    {243, 0, kAny, "earning multiplier caption"},
    {246, 0, kAny, "level-up screen: diamonds caption"},
    {248, 0, kAny, "free offer label"},
    {251, 0, kAny, "build screen: not enough gold"},
    {252, 1, 1, "login reward: day title"},
    {253, 1, 1, "login reward: diamonds"},
    {259, 1, 1, "login reward: gold"},
    {260, 0, kAny, "first-purchase pack: countdown caption"},
    {273, 0, kAny, "lucky wheel: not enough diamonds"},
    {275, 0, kAny, "reminder notification"},
    {276, 0, kAny, "reminder notification"},
    {277, 0, kAny, "reminder notification"},
    {278, 0, kAny, "reminder notification"},
    {280, 1, 1, "video achievement"},
    {286, 1, 1, "land screen: price in gold"},
    {289, 0, kAny, "time package: price caption"},
};

// The largest amount of money a table may lead to: 2^63 / 32, so that any sum of up to 32 such
// amounts (a building's price plus its ten reform prices, a wave's earnings) still fits in a
// signed 64-bit amount, and the float formulas stay far from their saturation.
constexpr double kMaxAmount = 9223372036854775808.0 / 32;
// A finite bound far beyond the values of an integer field, for a rule that limits one side only.
// LevelLimit uses it as its minimum, since CheckLevelGates reports a value below 1 with a message
// of its own.
constexpr double kNoLimit = 1e300;

// A numeric field that the game multiplies, sums or counts with: its range, and why.
struct RangeRule {
  // Table and field follow the same naming rule as in TextIdRule, but the field may also be a
  // float or double, since CheckRanges reads it through Number.
  const char* table;
  const char* field;
  // Both ends are allowed values: an error needs a value strictly below min or strictly above max.
  double min;
  double max;
  const char* why;
};

// Some limits depend on each other. A starting capacity of 100 plus ten upgrades of 90 gives
// exactly 1000, so raising either one breaks the other's reason. A weight limit of 2147483647 / 30
// = 71582788 keeps the sum of 30 roles at 2147483640, inside 32 bits. The limits on a single price
// do not cover its growth, which CheckGrownAmounts tests.
constexpr RangeRule kRanges[] = {
    {"house", "CapacityStart", 1, 100, "customers served at once; 0 leaves the shop shut"},
    {"house", "Capcity", 0, 90, "capacity per upgrade; ten upgrades stay within the 1000 customer marks"},
    {"house", "TimeStart", 1, 86400, "service seconds"},
    {"house", "CapcityGold", 0, kMaxAmount, "a price"},
    {"house", "ShopPowerGold", 0, kMaxAmount, "a price"},
    {"house", "WaitTimeGold", 0, kMaxAmount, "a price"},
    {"house", "ReformGold", 0, kMaxAmount, "a price"},
    {"house", "NeedGold", 0, kMaxAmount, "a price"},
    {"house", "EarningStart", 0, kMaxAmount, "an earning"},
    {"house", "CapcityMulti", 0, 100, "a price factor per upgrade"},
    {"house", "ShopPowerMulti", 0, 100, "a price factor per upgrade"},
    {"house", "WaitTimeMulti", 0, 100, "a price factor per upgrade"},
    {"house", "ReformMulti", 0, 100, "a price factor per reform"},
    {"house", "ShopPower", 0, 100, "an earning factor per upgrade"},
    {"house", "Score", 0, 1e9, "a score shown in the build list"},
    // LevelLimit below 1 is reported by the level gates.
    {"levelopen", "LevelLimit", -kNoLimit, double(2147483647 / kReformLevels),
     "it is multiplied by the reform level + 1, up to 10, in 32 bits"},
    {"levelopen", "PeopleMulti", 0, 100, "spending power grows by it per level"},
    {"guestnum", "GuestNumProperty", 0, 1000, "customers added to every wave"},
    {"guestnum", "GuestNumGold", 0, kMaxAmount, "a price"},
    {"newcity", "NeedGold", 0, kMaxAmount, "a price"},
    {"newcity", "LevelMultiply", 0, 1000, "every upgrade and reform price of the city is multiplied by it"},
    {"person", "ConsumerPower", 0, kMaxAmount, "a spending budget"},
    {"person", "PraiseCoin", 0, 1e9, "smile coins a customer gives, or twice that a robbed one takes"},
    {"person", "Speed", 0.01, 100, "walking speed in units a second"},
    {"person", "weight", 0, double(2147483647 / 30), "the weights of up to 30 roles are summed in 32 bits"},
    {"site", "Number", 0, kMaxAmount, "a price"},
    {"level", "Exp", 1, 2147483647.0, "experience needed; a level needing none would be passed at once"},
    {"level", "Award", 0, 1e9, "diamonds granted"},
    {"level", "DailyReward", 0, 1e6, "seconds of income granted"},
    {"level", "RandomSmiley", 0, 1e9, "smile coins a wheel spin costs"},
    {"level", "TurntableReward", 0, 1e6, "the wheel's reward factor"},
    {"level", "OffLine", 0, 100, "the offline income factor"},
    {"level", "GuestNumProperty", 0, 1e6, "a customer figure shown in the settings"},
    {"luckyrandom", "AddEarning", 0, 1000, "an earning factor"},
    {"luckyrandom", "Reward", 0, 1000, "a reward factor"},
    {"dailybonus", "Capcity", 0, 1e9, "an amount granted"},
    {"achieve", "Diamonds", 0, 1e9, "diamonds granted"},
    {"iap", "Reward", 0, 1e9, "diamonds granted"},
    {"iap", "Price", 0, 1e6, "a price shown"},
    {"iap", "PriceCN", 0, 1e6, "a price shown"},
};

// Each "_" counts by itself, so "__" is two places to fill, not one.
int Underscores(std::string_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '_'));
}

// For error messages only: the text goes in unchanged, without escaping quotes inside it.
std::string Quote(std::string_view text) {
  // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) on "\"" + std::string.
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

// Knows two forms, an exact count and an open-ended one. Whenever the limits differ, only the
// lower one is printed, which fits the rule tables because their upper limit is either equal to
// the lower one or INT_MAX.
std::string ExpectedUnderscores(int min, int max) {
  if (min == max) return "exactly " + std::to_string(min) + " \"_\"";
  return "at least " + std::to_string(min) + " \"_\"";
}

// Keeps empty pieces, so a stray "_" can be reported: "3_4" gives "3" and "4", "3_" gives "3" and
// an empty piece, and an empty text gives one empty piece. The pieces are views into the text,
// which must outlive them.
std::vector<std::string_view> SplitList(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find('_', start);
    pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return pieces;
    // After a trailing "_" this equals the text's length, which find and substr both accept; the
    // next pass then adds the empty last piece and returns.
    start = at + 1;
  }
}

// Runs the rule tables above against the loaded rows, reading cells by field name through protobuf
// reflection. It collects errors and goes on, so one run shows as many problems as it can. A table
// that is not found is left out of the checks that need it. The tables and the error list are held
// by reference and must outlive the object.
class Checker {
 public:
  // The language table is looked up once, because many checks need it. When it is not found the
  // pointer stays null and the text checks skip themselves, instead of reporting every text id as
  // wrong.
  Checker(const TableSet& tables, Diagnostics& diags) : tables_(tables), diags_(diags) {
    language_ = tables_.Find("language");
  }

  // The order here decides only the order in which errors are listed. No check counts on an
  // earlier one having passed: each tests again what it needs before it reads a row, since the
  // earlier ones report and carry on.
  void Run() {
    CheckRowCounts();
    CheckLanguageRows();
    CheckFixedTexts();
    CheckTextIdFields();
    CheckHouseLists();
    CheckAchievements();
    CheckRoles();
    CheckSuperstars();
    CheckReferences();
    CheckLevelGates();
    CheckServiceTimes();
    CheckFloatsAreFinite();
    CheckRanges();
    CheckGrownAmounts();
  }

 private:
  // --- reading cells -------------------------------------------------------------------

  const CompiledTable* Table(const char* name) const { return tables_.Find(name); }

  // Widens each integer type to int64 so that the rules compare in one type. The field must exist
  // and be an integer: the default branch takes it for a uint64, and protobuf reflection ends the
  // program on a type mismatch. A uint64 above 2^63 - 1 comes back negative.
  static std::int64_t Int(const CompiledTable& t, int row, const char* field) {
    const FD* f = t.Field(field);
    const pb::Message& m = t.Row(row);
    const pb::Reflection* r = m.GetReflection();
    switch (f->cpp_type()) {
      case FD::CPPTYPE_INT32:
        return r->GetInt32(m, f);
      case FD::CPPTYPE_INT64:
        return r->GetInt64(m, f);
      case FD::CPPTYPE_UINT32:
        return r->GetUInt32(m, f);
      default:
        return static_cast<std::int64_t>(r->GetUInt64(m, f));
    }
  }

  // The field must be a string field. The result is a copy, so a caller that cuts views out of it
  // has to keep it in a local variable first.
  static std::string Text(const CompiledTable& t, int row, const char* field) {
    const pb::Message& m = t.Row(row);
    return m.GetReflection()->GetString(m, t.Field(field));
  }

  // Puts the row type's name, and the field's when there is one, in front of the message. A null
  // field reports the row as a whole, and the location is then asked for without a field too.
  void Error(const CompiledTable& t, int row, const char* field, const std::string& message) {
    const std::string name = t.info->row->name() + (field != nullptr ? std::string(".") + field : "");
    diags_.Error(t.Where(row, field != nullptr ? t.Field(field) : nullptr), name + ": " + message);
  }

  // --- texts ---------------------------------------------------------------------------

  bool HasText(std::int64_t id) const {
    // Takes the id in 64 bits and tests it before MasterText narrows it to int. Without this,
    // 4294967366 (2^32 + 70) would turn into row 70 and pass for a valid text.
    return language_ != nullptr && id >= 0 && id < language_->RowCount();
  }

  // Call only for an id that HasText accepts or a row of the language table: the pointer is used
  // untested and the id is cut to int.
  std::string MasterText(std::int64_t id) const {
    return Text(*language_, static_cast<int>(id), kMasterLanguage);
  }

  // Reports a text id that names no LANGUAGE row, or a text without the "_" the code fills.
  void CheckTextId(const CompiledTable& t, int row, const char* field, int minU, int maxU) {
    // With no language table, every id would be reported as missing.
    if (language_ == nullptr) return;
    const std::int64_t id = Int(t, row, field);
    if (!HasText(id)) {
      Error(t, row, field,
            "text id " + std::to_string(id) + " is not a LANGUAGE row (0 to " +
                std::to_string(language_->RowCount() - 1) + ")");
      // There is no text whose "_" could be counted, so the row gets this one error.
      return;
    }
    const int n = Underscores(MasterText(id));
    if (n < minU || n > maxU) {
      Error(t, row, field,
            "text " + std::to_string(id) + " " + Quote(MasterText(id)) + " needs " +
                ExpectedUnderscores(minU, maxU) + ", it has " + std::to_string(n));
    }
  }

  // --- list and number fields ----------------------------------------------------------

  // Splits a "_" list as the game does and parses every piece; reports the first bad piece.
  bool ParseIntList(const CompiledTable& t, int row, const char* field, bool wide,
                    std::vector<std::int64_t>& values) {
    // Kept in a local for the whole loop, because the pieces are views into it.
    const std::string text = Text(t, row, field);
    // Splitting would give one empty piece and the error "entry 1 is empty"; testing first gives a
    // message about the whole list.
    if (text.empty()) {
      Error(t, row, field, "\"_\" list is empty; it needs at least one integer");
      return false;
    }
    // Callers reuse one vector for several lists. After a bad piece it still holds the entries
    // before it, so the values count only when the result is true; they then number at least one.
    values.clear();
    int index = 0;
    for (std::string_view piece : SplitList(text)) {
      ++index;
      std::int64_t value = 0;
      std::int32_t narrow = 0;
      // The parser enforces the width: 3000000000 passes as int64 and is out of range as int32.
      // Each parser writes its own variable, and the next line brings the narrow one into the
      // common type.
      const NumberError e = wide ? ParseInt64(piece, value) : ParseInt32(piece, narrow);
      if (!wide) value = narrow;
      if (e != NumberError::kNone) {
        // The empty piece is tested first because the parser refuses it as well, and "is empty"
        // says more than a quoted nothing. Entries count from 1: in "3_x_5" the message names
        // entry 2.
        const std::string what = piece.empty() ? "is empty"
                                 : e == NumberError::kOutOfRange
                                     ? Quote(piece) + " is out of range for " + (wide ? "int64" : "int32")
                                     : Quote(piece) + " is not an integer";
        Error(t, row, field, "\"_\" list " + Quote(text) + ": entry " + std::to_string(index) + " " + what);
        return false;
      }
      values.push_back(value);
    }
    return true;
  }

  // A target read as the integer before the first "." (so "5000.0" is 5000).
  bool ParseLeadingInteger(const CompiledTable& t, int row, const char* field, bool wide) {
    const std::string text = Text(t, row, field);
    // Without a "." find gives npos and substr keeps the whole text. What follows the "." is not
    // looked at, so "5000.x" passes, while ".5" leaves an empty head and fails.
    const std::string_view head = std::string_view(text).substr(0, text.find('.'));
    std::int64_t value = 0;
    std::int32_t narrow = 0;
    // Achievements are read in 64 bits and roles in 32, as their callers choose with `wide`.
    const NumberError e = wide ? ParseInt64(head, value) : ParseInt32(head, narrow);
    if (e == NumberError::kNone) return true;
    Error(t, row, field,
          Quote(text) + " must be an integer (optionally followed by a \".\" part); " +
              (e == NumberError::kOutOfRange ? "it is out of range"
                                             : "the text before the first \".\" is not one"));
    return false;
  }

  // The integer before the first "."; call only after ParseLeadingInteger accepted the text.
  static std::int64_t LeadingInteger(const std::string& text) {
    // The parse result can be dropped because the text was accepted before; one accepted as int32
    // also reads as int64.
    std::int64_t value = 0;
    ParseInt64(std::string_view(text).substr(0, text.find('.')), value);
    return value;
  }

  // --- the checks ----------------------------------------------------------------------

  void CheckRowCounts() {
    for (const RowCountRule& rule : kRowCounts) {
      const CompiledTable* t = Table(rule.table);
      // A table that is not found is not counted as one with too few rows.
      if (t == nullptr) continue;
      const std::string name = t->info->row->name();
      if (t->RowCount() < rule.min) {
        // The missing rows have no line of their own, so the error points at the top of the file.
        diags_.Error({t->file, 1, 1}, name + ": has " + std::to_string(t->RowCount()) +
                                          " rows, needs at least " + std::to_string(rule.min) + ": " +
                                          rule.why);
      } else if (rule.max > 0 && t->RowCount() > rule.max) {
        // Rows count from 0, so row rule.max is the first one too many: with a limit of 30 the
        // error points at the 31st row, which exists because the count is above the limit.
        diags_.Error(t->Where(rule.max, nullptr), name + ": has " + std::to_string(t->RowCount()) +
                                                      " rows, at most " + std::to_string(rule.max) +
                                                      " fit: " + rule.why);
      }
    }
  }

  void CheckLanguageRows() {
    if (language_ == nullptr) return;
    for (int row = 0; row < language_->RowCount(); ++row) {
      // Counted once per row. The loop below visits English too, where the count agrees with
      // itself and only the test for an empty text can fail.
      const int master = Underscores(MasterText(row));
      for (const char* column : kLanguageColumns) {
        const std::string text = Text(*language_, row, column);
        // Tested first so that an empty cell gives one error and not a second one about its
        // missing "_".
        if (text.empty()) {
          Error(*language_, row, column, "text " + std::to_string(row) + " is empty in this language");
        } else if (Underscores(text) != master) {
          Error(*language_, row, column,
                "text " + std::to_string(row) + " has " + std::to_string(Underscores(text)) +
                    " \"_\" but English has " + std::to_string(master));
        }
      }
    }
  }

  void CheckFixedTexts() {
    if (language_ == nullptr) return;
    for (const FixedText& fixed : kFixedTexts) {
      // An id past the end has no row to point at, so the error goes to the top of the file and
      // names the use instead.
      if (!HasText(fixed.id)) {
        diags_.Error({language_->file, 1, 1}, "LANGUAGE: text " + std::to_string(fixed.id) + " (" +
                                                  fixed.use + ") is missing; the table has " +
                                                  std::to_string(language_->RowCount()) + " rows");
        // Going on would make MasterText read a row that does not exist.
        continue;
      }
      const int n = Underscores(MasterText(fixed.id));
      if (n < fixed.minUnderscores || n > fixed.maxUnderscores) {
        Error(*language_, fixed.id, kMasterLanguage,
              "text " + std::to_string(fixed.id) + " (" + fixed.use + ") needs " +
                  ExpectedUnderscores(fixed.minUnderscores, fixed.maxUnderscores) + ", it has " +
                  std::to_string(n));
      }
    }
  }

  void CheckTextIdFields() {
    for (const TextIdRule& rule : kTextIdFields) {
      const CompiledTable* t = Table(rule.table);
      if (t == nullptr) continue;
      for (int row = 0; row < t->RowCount(); ++row) {
        CheckTextId(*t, row, rule.field, rule.minUnderscores, rule.maxUnderscores);
      }
    }
  }

  void CheckHouseLists() {
    const CompiledTable* house = Table("house");
    if (house == nullptr) return;
    for (int row = 0; row < house->RowCount(); ++row) {
      std::vector<std::int64_t> values;
      // The count and the model numbers are judged only when every piece is an integer, so a
      // broken list gives one error, not a trail of them.
      if (ParseIntList(*house, row, "Reform", false, values)) {
        // A list of the wrong length is reported for its length alone; the 1-based rule is tested
        // on lists of exactly ten entries.
        if (static_cast<int>(values.size()) != kReformLevels) {
          Error(*house, row, "Reform",
                "has " + std::to_string(values.size()) + " entries; a building has " +
                    std::to_string(kReformLevels) + " reform levels (0 to 9)");
        } else if (*std::min_element(values.begin(), values.end()) < 1) {
          Error(*house, row, "Reform", "model numbers are 1-based; every entry must be at least 1");
        }
      }
      // The parse must stand on the left: it clears the values left from the Reform list, and only
      // its success ensures min_element has an element to return. A limit of 0 is accepted.
      if (ParseIntList(*house, row, "BuildValue", false, values) &&
          *std::min_element(values.begin(), values.end()) < 0) {
        Error(*house, row, "BuildValue", "a building limit cannot be negative");
      }
    }
  }

  void CheckAchievements() {
    const CompiledTable* t = Table("achieve");
    if (t == nullptr) return;
    // Row 0 is the video ladder; its kind is not read.
    for (int row = 1; row < t->RowCount(); ++row) CheckConditionKind(*t, row);
    // A pass of its own, so errors about kinds come before errors about parameters. Kind 2 stores
    // two numbers and needs another parser than the kinds with a single target.
    for (int row = 0; row < t->RowCount(); ++row) {
      const std::int64_t kind = Int(*t, row, "Locking");
      if (kind == 2) {
        CheckShopsAtLevel(*t, row);
      } else if (ParseLeadingInteger(*t, row, "Parameter", true) && row > 0) {
        // The target has just been accepted, as LeadingInteger demands. The row test comes after
        // the parse, so the first row's number must still be readable but is not compared with a
        // limit.
        CheckConditionTarget(*t, row, kind, LeadingInteger(Text(*t, row, "Parameter")));
      }
    }
  }

  // Condition kinds of ACHIEVE and PERSON: 1 shop kinds, 2 shops at a level, 3 lifetime gold,
  // 4 lifetime diamonds, 5 login days, 6 smile coins held, 7 shown player level.
  void CheckConditionKind(const CompiledTable& t, int row) {
    // Only reports. The callers go on to the Parameter with the same kind, and one that
    // CheckConditionTarget has no branch for meets no limit there.
    const std::int64_t kind = Int(t, row, "Locking");
    if (kind < 1 || kind > 7) {
      Error(t, row, "Locking", std::to_string(kind) + " is not a condition kind (1 to 7)");
    }
  }

  // A reachable target: kind 1 at most the building kinds, kind 2's level at most the reform
  // levels, kind 7 at most the top shown level.
  void CheckConditionTarget(const CompiledTable& t, int row, std::int64_t kind, std::int64_t target) {
    // A table that is not found switches off the limit taken from it. Kinds 3 to 6 count gold,
    // diamonds, days and coins, which no table limits, so they pass. A limit itself can be
    // reached: with 50 LEVEL rows a target of 50 is accepted and 51 is not.
    const CompiledTable* house = Table("house");
    const CompiledTable* level = Table("level");
    if (kind == 1 && house != nullptr && target > house->RowCount()) {
      Error(t, row, "Parameter",
            "needs " + std::to_string(target) + " shop kinds but HOUSE has " +
                std::to_string(house->RowCount()));
    } else if (kind == 2 && target > kReformLevels) {
      Error(t, row, "Parameter",
            "shop level " + std::to_string(target) + " is above the top shop level " +
                std::to_string(kReformLevels));
    } else if (kind == 7 && level != nullptr && target > level->RowCount()) {
      Error(t, row, "Parameter",
            "level " + std::to_string(target) + " is above the top shown level " +
                std::to_string(level->RowCount()));
    }
  }

  // Kind 2: "N_L", N shops at shown level L; the description interleaves both numbers.
  void CheckShopsAtLevel(const CompiledTable& t, int row) {
    std::vector<std::int64_t> values;
    if (!ParseIntList(t, row, "Parameter", true, values)) return;
    // Must come before values[1] is read, because the parser accepts a list of one entry.
    if (values.size() != 2) {
      Error(t, row, "Parameter",
            "condition kind 2 needs two numbers \"shops_level\", found " + std::to_string(values.size()));
      return;
    }
    // Only the level has a top to compare with: "20_5" passes 5, and "20_11" is reported because
    // 11 is above the ten reform levels.
    CheckConditionTarget(t, row, 2, values[1]);
    const std::int64_t desc = Int(t, row, "Desc");
    // A bad text id is left alone here, since CheckTextIdFields reports it. HasText also has to
    // come first because MasterText needs a valid row.
    if (HasText(desc) && Underscores(MasterText(desc)) != 2) {
      Error(t, row, "Desc",
            "condition kind 2 fills two numbers, so text " + std::to_string(desc) + " " +
                Quote(MasterText(desc)) + " needs exactly 2 \"_\"");
    }
  }

  void CheckRoles() {
    const CompiledTable* t = Table("person");
    if (t == nullptr) return;
    for (int row = 0; row < t->RowCount(); ++row) {
      CheckConditionKind(*t, row);
      const std::int64_t kind = Int(*t, row, "Locking");
      if (kind == 2) {
        // The role shop shows and charges the integer part of Parameter for every role it sells;
        // only the roles owned from the start are never sold.
        if (row >= kRolesOwnedAtStart) {
          Error(*t, row, "Locking",
                "condition kind 2 (\"shops_level\") is only for the roles owned from the start (rows 0 "
                "and 1): the role shop reads Parameter as the price before the first \".\"");
        } else {
          // These roles are not sold, so their Parameter need not read as a price and may hold the
          // two-number list.
          CheckShopsAtLevel(*t, row);
        }
        // The list must not reach the price check below: "20_5" has no "." and is no integer, so a
        // correct row would be reported.
        continue;
      }
      // Read in 32 bits, unlike the achievements: 3000000000 is accepted there and out of range
      // here.
      if (ParseLeadingInteger(*t, row, "Parameter", false)) {
        CheckConditionTarget(*t, row, kind, LeadingInteger(Text(*t, row, "Parameter")));
      }
    }
    // The count comes first because an empty table has no row 0 to read.
    if (t->RowCount() > 0 && Int(*t, 0, "weight") != 0) {
      Error(*t, 0, "weight", "row 0 is the thief; a weight above 0 would let customer waves bring thieves");
    }
  }

  void CheckSuperstars() {
    const CompiledTable* t = Table("superstar");
    if (t == nullptr) return;
    for (int row = 0; row < t->RowCount(); ++row) {
      // Addition is a string column, so the check for finite floats does not see it by itself.
      // This step only asks whether it is a number; CheckFloatsAreFinite tests the range of those
      // that are.
      const std::string text = Text(*t, row, "Addition");
      double value = 0;
      if (ParseDouble(text, value) != NumberError::kNone) {
        Error(*t, row, "Addition", Quote(text) + " is not a decimal number");
      }
    }
    const CompiledTable* level = Table("level");
    // Row 0 is read next, so an empty table has to stop here.
    if (level == nullptr || t->RowCount() == 0) return;
    // The event row is the internal level - row 0's Openlevel + 1, up to the top level.
    const std::int64_t openLevel = Int(*t, 0, "Openlevel");
    // With 30 LEVEL rows and superstars from shown level 10, levels 10 to 30 need 30 - 10 + 1 = 21
    // rows. A start far above the top makes this zero or negative, so nothing is reported here;
    // CheckLevelGates reports that start level.
    const std::int64_t needed = level->RowCount() - openLevel + 1;
    if (t->RowCount() < needed) {
      Error(*t, 0, "Openlevel",
            "superstars start at shown level " + std::to_string(openLevel) + " and LEVEL has " +
                std::to_string(level->RowCount()) + " rows, so the table needs " + std::to_string(needed) +
                " rows; it has " + std::to_string(t->RowCount()));
    }
  }

  void CheckRowReference(const CompiledTable& t, int row, const char* field, const CompiledTable* target) {
    // The target table may be null, so callers can pass on what Table returned without testing it.
    if (target == nullptr) return;
    const std::int64_t id = Int(t, row, field);
    if (id < 0 || id >= target->RowCount()) {
      Error(t, row, field,
            std::to_string(id) + " is not a " + target->info->row->name() + " row (0 to " +
                std::to_string(target->RowCount() - 1) + ")");
    }
  }

  void CheckNotEmpty(const CompiledTable& t, int row, const char* field, const char* what) {
    // Only emptiness is tested, not whether the named thing exists. `what` ends the sentence "it
    // names ...".
    if (Text(t, row, field).empty()) Error(t, row, field, std::string("is empty; it names ") + what);
  }

  void CheckReferences() {
    const CompiledTable* house = Table("house");
    const CompiledTable* person = Table("person");
    // The house table is handed on even when null; CheckFavouriteShop tests it.
    if (person != nullptr) {
      for (int row = 0; row < person->RowCount(); ++row) CheckFavouriteShop(*person, row, house);
    }
    if (const CompiledTable* level = Table("level"); level != nullptr) {
      for (int row = 0; row < level->RowCount(); ++row)
        CheckRowReference(*level, row, "OpenGuestProperty", person);
    }
    if (const CompiledTable* site = Table("site"); site != nullptr) {
      for (int row = 0; row < site->RowCount(); ++row) {
        // The currency is a fixed code and not a row of some table, so its limits are written out
        // here.
        const std::int64_t coin = Int(*site, row, "Coin");
        if (coin < 0 || coin > 2)
          Error(*site, row, "Coin",
                std::to_string(coin) + " is not a currency (0 gold, 1 smile coins, 2 diamonds)");
      }
    }
    // The second loop also stops at the table's end, because a table shorter than 12 rows is
    // reported by CheckRowCounts but still gets here.
    if (const CompiledTable* sound = Table("sound"); sound != nullptr) {
      for (int row = 0; row < sound->RowCount(); ++row)
        CheckNotEmpty(*sound, row, "Path", "the sound's template");
      // Effects play the sound whose id is the ID of rows 9, 10 and 11.
      for (int row = 9; row <= 11 && row < sound->RowCount(); ++row)
        CheckRowReference(*sound, row, "ID", sound);
    }
    if (const CompiledTable* guide = Table("guide"); guide != nullptr) {
      for (int row = 0; row < guide->RowCount(); ++row)
        CheckNotEmpty(*guide, row, "Face", "the speaker's picture");
    }
    if (const CompiledTable* iap = Table("iap"); iap != nullptr) {
      for (int row = 0; row < iap->RowCount(); ++row) {
        if (row != 1) CheckNotEmpty(*iap, row, "ProductId", "the store product");  // row 1 is the free video
      }
    }
  }

  // A shown level the player can reach: at most the top shown level (the LEVEL row count); 0 and
  // 1 mean open from the start.
  void CheckShownLevel(const CompiledTable& t, int row, const char* field, const CompiledTable& level,
                       const char* what) {
    // The top level itself is allowed: with 50 LEVEL rows a gate at 50 passes and 51 is reported.
    // `what` starts the message, as in "the feature opens at shown level 51".
    const std::int64_t value = Int(t, row, field);
    if (value < 0) {
      Error(t, row, field, std::string(what) + " at shown level " + std::to_string(value) +
                               "; a level cannot be negative");
    } else if (value > level.RowCount()) {
      Error(t, row, field,
            std::string(what) + " at shown level " + std::to_string(value) +
                ", above the top level " + std::to_string(level.RowCount()) + ", so no player reaches it");
    }
  }

  // Everything that opens with the level must open at a level the LEVEL table reaches.
  void CheckLevelGates() {
    const CompiledTable* level = Table("level");
    // Without the LEVEL table there is no top to compare with, so all the gates are skipped.
    if (level == nullptr) return;
    // All the feature gates are columns of row 0, so the table must have a row before the loop
    // reads it. A new gate needs its column name in this list to be checked.
    if (const CompiledTable* open = Table("levelopen"); open != nullptr && open->RowCount() > 0) {
      for (const char* field : {"saleOpen", "goldOpen", "AllSaleOpen", "FameOpen", "ThiefOpen", "HpOpen",
                                "LuckRandomOpen", "RoleRed", "InterVedio", "LevelNotification",
                                "timePackage", "DailyBouns"}) {
        CheckShownLevel(*open, 0, field, *level, "the feature opens");
      }
      if (Int(*open, 0, "LevelLimit") < 1) {
        Error(*open, 0, "LevelLimit", "must be at least 1, or no shop upgrade is ever offered");
      }
    }
    if (const CompiledTable* house = Table("house"); house != nullptr) {
      for (int row = 0; row < house->RowCount(); ++row)
        CheckShownLevel(*house, row, "OpenLevel", *level, "the shop kind opens");
    }
    // Only the start level in row 0 is tested; the other rows' Openlevel is not read here.
    if (const CompiledTable* star = Table("superstar"); star != nullptr && star->RowCount() > 0) {
      CheckShownLevel(*star, 0, "Openlevel", *level, "superstars start");
    }
    if (const CompiledTable* site = Table("site"); site != nullptr) {
      for (int row = 0; row < site->RowCount(); ++row) {
        // SITE.Openlevel is an internal level (shown level - 1).
        const std::int64_t value = Int(*site, row, "Openlevel");
        // The test is >= here and > in CheckShownLevel because internal levels start at 0: with 50
        // LEVEL rows the last internal level is 49 while the last shown level is 50.
        if (value < 0 || value >= level->RowCount()) {
          Error(*site, row, "Openlevel",
                "internal level " + std::to_string(value) + " is not a LEVEL row (0 to " +
                    std::to_string(level->RowCount() - 1) + ")");
        }
      }
    }
  }

  // Service time TimeStart - pro x WaitTime has no lower bound: it must stay positive up to the
  // tenth speed upgrade.
  void CheckServiceTimes() {
    const CompiledTable* house = Table("house");
    if (house == nullptr) return;
    constexpr int kTopUpgrade = 10;
    for (int row = 0; row < house->RowCount(); ++row) {
      const pb::Message& m = house->Row(row);
      const float wait = m.GetReflection()->GetFloat(m, house->Field("WaitTime"));
      // The worst case, with all ten upgrades bought: a start of 30 s and 2.5 s per upgrade leaves
      // 30 - 25 = 5 s and passes, while 3 s per upgrade leaves 0 and is reported.
      const float fastest = static_cast<float>(Int(*house, row, "TimeStart")) - kTopUpgrade * wait;
      // Written as "not above 0" so that a NaN, for which every comparison is false, is reported
      // as well.
      if (!(fastest > 0.0f)) {
        Error(*house, row, "WaitTime",
              "after " + std::to_string(kTopUpgrade) + " speed upgrades the service time is " +
                  std::to_string(fastest) + " s; it must stay above 0");
      }
    }
  }

  // Gives any numeric field as a double, so one range rule type serves them all. Integers go
  // through Int and are exact up to 2^53; beyond that they may be rounded, which is why
  // CheckRanges prints whole numbers from Int instead.
  static double Number(const CompiledTable& t, int row, const FD* f) {
    const pb::Message& m = t.Row(row);
    const pb::Reflection* r = m.GetReflection();
    switch (f->cpp_type()) {
      case FD::CPPTYPE_FLOAT:
        return r->GetFloat(m, f);
      case FD::CPPTYPE_DOUBLE:
        return r->GetDouble(m, f);
      default:
        return static_cast<double>(Int(t, row, f->name().c_str()));
    }
  }

  // Whole numbers in full (prices are checked to the unit), others to float precision.
  static std::string Shown(double value) {
    char text[48];
    // NaN fails the first test and infinity the second, so both take the %.9g branch, which can
    // print them. Below 1e19 the full form has at most 20 digits and a sign and fits the buffer;
    // kMaxAmount shows as 288230376151711744.
    if (value == std::trunc(value) && std::fabs(value) < 1e19) {
      std::snprintf(text, sizeof text, "%.0f", value);
    } else {
      std::snprintf(text, sizeof text, "%.9g", value);
    }
    return text;
  }

  // A NaN or infinite factor turns every price and earning it touches into nonsense.
  void CheckFloatsAreFinite() {
    // Goes through every field of every loaded table and not a rule list, so a new float column is
    // covered without a change here.
    for (const CompiledTable& t : tables_.Tables()) {
      for (int i = 0; i < t.info->row->field_count(); ++i) {
        const FD* f = t.info->row->field(i);
        // String fields must not reach Number, whose default branch would read them as integers.
        if (f->cpp_type() != FD::CPPTYPE_FLOAT && f->cpp_type() != FD::CPPTYPE_DOUBLE) continue;
        for (int row = 0; row < t.RowCount(); ++row) {
          if (!std::isfinite(Number(t, row, f)))
            Error(t, row, f->name().c_str(), Shown(Number(t, row, f)) + " is not a finite number");
        }
      }
    }
    // Covers the superstar column that holds its number as text. One that does not parse is
    // skipped, since CheckSuperstars reports it.
    if (const CompiledTable* star = Table("superstar")) {
      for (int row = 0; row < star->RowCount(); ++row) {
        double value = 0;
        const std::string text = Text(*star, row, "Addition");
        if (ParseDouble(text, value) == NumberError::kNone && !(value >= 0 && value <= 1e6))
          Error(*star, row, "Addition", Quote(text) + " is outside 0 to 1000000: seconds of income granted");
      }
    }
  }

  void CheckRanges() {
    for (const RangeRule& rule : kRanges) {
      const CompiledTable* t = Table(rule.table);
      if (t == nullptr) continue;
      const FD* f = t->Field(rule.field);
      for (int row = 0; row < t->RowCount(); ++row) {
        const double value = Number(*t, row, f);
        // A NaN would slip through both comparisons below, and an infinity would get a second
        // error.
        if (!std::isfinite(value)) continue;  // reported as not finite
        const bool whole = f->cpp_type() != FD::CPPTYPE_FLOAT && f->cpp_type() != FD::CPPTYPE_DOUBLE;
        // Printed from the integer itself: 9007199254740993 (2^53 + 1) would come out of the
        // double as 9007199254740992, a number that is not in the cell.
        const std::string shown = whole ? std::to_string(Int(*t, row, rule.field)) : Shown(value);
        if (value < rule.min) {
          Error(*t, row, rule.field, shown + " is below " + Shown(rule.min) + ": " + rule.why);
        } else if (value > rule.max) {
          Error(*t, row, rule.field, shown + " is above " + Shown(rule.max) + ": " + rule.why);
        }
      }
    }
  }

  // The formulas the game grows amounts with, at their largest inputs: price x factor^10
  // (reform price x factor^9) x the dearest city's factor, earning x power^10, a role's spending
  // power at the top level, and the customers of a full wave.
  void CheckGrownAmounts() {
    // The dearest city counts, since a price is multiplied by its city's factor. Starting at 1
    // keeps the plain price as the least worst case, also when the table is missing or all its
    // factors are below 1.
    double city = 1;
    if (const CompiledTable* newcity = Table("newcity")) {
      for (int row = 0; row < newcity->RowCount(); ++row)
        city = std::max(city, Number(*newcity, row, newcity->Field("LevelMultiply")));
    }
    if (const CompiledTable* house = Table("house")) {
      // Pairs each starting amount with its growth factor, the number of steps and a final
      // multiplier. Reforms grow nine times, the upgrades ten. Earnings take the multiplier 1,
      // because the city factor applies to prices.
      const struct {
        const char* price;
        const char* factor;
        int times;
        double scale;
      } grown[] = {{"CapcityGold", "CapcityMulti", 10, city},  {"ShopPowerGold", "ShopPowerMulti", 10, city},
                   {"WaitTimeGold", "WaitTimeMulti", 10, city}, {"ReformGold", "ReformMulti", kReformLevels - 1, city},
                   {"EarningStart", "ShopPower", 10, 1}};
      for (int row = 0; row < house->RowCount(); ++row) {
        for (const auto& g : grown) {
          const double base = Number(*house, row, house->Field(g.price));
          const double factor = Number(*house, row, house->Field(g.factor));
          // A factor below 1 shrinks the amount, so its largest value is the starting one;
          // max(factor, 1) covers that. A price of 1000 with factor 2, ten steps and a city factor
          // of 5 reaches 1000 x 1024 x 5 = 5120000; with factor 0.5 the worst case stays at 5000.
          const double top = base * std::pow(std::max(factor, 1.0), g.times) * g.scale;
          if (std::isfinite(top) && top > kMaxAmount)
            Error(*house, row, g.factor,
                  std::string(g.price) + " " + Shown(base) + " x " + Shown(factor) + "^" + std::to_string(g.times) +
                      (g.scale > 1 ? " x city factor " + Shown(g.scale) : std::string()) + " = " + Shown(top) +
                      " is above the largest amount " + Shown(kMaxAmount));
        }
      }
    }
    const CompiledTable* person = Table("person");
    const CompiledTable* open = Table("levelopen");
    const CompiledTable* level = Table("level");
    // Needs all three tables: the factor from row 0 of levelopen, the budget from each role and
    // the number of levels for the exponent.
    if (person && open && level && open->RowCount() > 0) {
      const double multi = Number(*open, 0, open->Field("PeopleMulti"));
      for (int row = 0; row < person->RowCount(); ++row) {
        const double power = Number(*person, row, person->Field("ConsumerPower"));
        // The top internal level is one less than the row count, so that is the exponent: with 11
        // levels, a factor of 2 and a budget of 100, the top is 100 x 2^10 = 102400. A factor
        // below 1 counts as 1, as with the prices.
        const double top = power * std::pow(std::max(multi, 1.0), level->RowCount() - 1);
        if (std::isfinite(top) && top > kMaxAmount)
          Error(*person, row, "ConsumerPower",
                Shown(power) + " x PeopleMulti " + Shown(multi) + "^" + std::to_string(level->RowCount() - 1) +
                    " = " + Shown(top) + " at the top level is above the largest amount " + Shown(kMaxAmount));
      }
    }
    if (const CompiledTable* guests = Table("guestnum")) {
      // A wave has one customer before the tiers add theirs, and the tiers add up: rows of 4, 5
      // and 10 make 1 + 19 = 20. A negative row counts as 0 so that it cannot hide too large a
      // sum; CheckRanges reports it.
      double wave = 1;
      for (int row = 0; row < guests->RowCount(); ++row)
        wave += std::max(0.0, Number(*guests, row, guests->Field("GuestNumProperty")));
      // The total belongs to the top tier, so the last row takes the error. An empty table leaves
      // the wave at 1 and never gets to that row number.
      if (wave > 1000)
        Error(*guests, guests->RowCount() - 1, "GuestNumProperty",
              "a wave at the top tier brings " + Shown(wave) + " customers; the street walks at most 1000");
    }
  }

  // `store` is a HOUSE row; the role shop also shows text id `store` as that shop's name.
  void CheckFavouriteShop(const CompiledTable& person, int row, const CompiledTable* house) {
    if (house == nullptr) return;
    const std::int64_t store = Int(person, row, "store");
    CheckRowReference(person, row, "store", house);
    // CheckRowReference reports a bad store but returns nothing, so the range is tested again
    // before the number is used as a HOUSE row.
    if (store < 0 || store >= house->RowCount() || language_ == nullptr) return;
    // Two ids for one name: the store number itself, which the role shop uses as a text id, and
    // the Name of that HOUSE row. They may differ as long as both texts read the same in every
    // language.
    const std::int64_t name = Int(*house, static_cast<int>(store), "Name");
    // Either id may lie outside the language table, and then there is nothing to compare. A bad
    // Name is reported by CheckTextIdFields.
    if (!HasText(store) || !HasText(name)) return;
    for (const char* column : kLanguageColumns) {
      if (Text(*language_, static_cast<int>(store), column) !=
          Text(*language_, static_cast<int>(name), column)) {
        Error(person, row, "store",
              "the role shop shows text " + std::to_string(store) + " as the name of HOUSE row " +
                  std::to_string(store) + ", but that row's Name is text " + std::to_string(name) +
                  " and the two differ in " + column);
        // Stops at the first language that differs, so a role gets one error and not up to eleven.
        return;
      }
    }
  }

  const TableSet& tables_;
  Diagnostics& diags_;
  // Null when the language table was not found. Code that reads a text must test it first,
  // directly or through HasText.
  const CompiledTable* language_ = nullptr;
};

}  // namespace

// The checker lives for this one call and the result is in `diags` alone: new errors are added
// after those already there, so a caller that passes the list used for loading gets both kinds
// together and asks HasErrors() once.
void CheckTables(const TableSet& tables, Diagnostics& diags) {
  Checker(tables, diags).Run();
}

}  // namespace tablelib
