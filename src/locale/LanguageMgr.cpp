// LanguageMgr: language choice, text lookup by id and run-time switching.
#include "locale/LanguageMgr.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "config/ProtobufMsg.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/store/PlayerPrefs.h"
#include "locale/LabelLocal.h"

namespace wm {
namespace {

// Indexed by LanguageType value, so the order must follow the enum. ChangeLanguage() saves these
// spellings in PlayerPrefs and ChosenLanguage() matches them exactly; after a rename, a stored old
// name falls back to the system language.
constexpr std::array<std::string_view, LanguageMgr::kLanguageCount> kNames = {
    "cn", "cnt", "en", "korean", "japan", "vietnam", "thailand", "spanish", "portuguese", "german", "russian"};

// Returns a reference into the row, valid only while the row lives unchanged. English and any
// value without a case share the default.
const std::string& Column(const tessaline::LANGUAGE& row, int type) {
    switch (type) {
        case LanguageMgr::cn:
            return row.string_cn();
        case LanguageMgr::cnt:
            return row.string_tcn();
        case LanguageMgr::korean:
            return row.string_korean();
        case LanguageMgr::japan:
            return row.string_japan();
        case LanguageMgr::vietnam:
            return row.string_vietnam();
        case LanguageMgr::thailand:
            return row.string_thailand();
        case LanguageMgr::spanish:
            return row.string_spanish();
        case LanguageMgr::portuguese:
            return row.string_portuguese();
        case LanguageMgr::german:
            return row.string_german();
        case LanguageMgr::russian:
            return row.string_russian();
        default:
            return row.string_en();
    }
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower() is undefined for most negative values, which a plain char can hold for non-ASCII
    // bytes, hence the cast.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Chinese variants: the region or script after "zh" decides between the two scripts.
int ChineseScript(std::string_view rest) {
    // "_TW.UTF-8" becomes "_tw.utf-8" and matches "tw", giving cnt; "_CN" or an empty rest matches
    // nothing and gives cn.
    std::string tail = Lower(rest);
    for (std::string_view traditional : {"hant", "tw", "hk", "mo"})
        if (tail.find(traditional) != std::string::npos) return LanguageMgr::cnt;
    return LanguageMgr::cn;
}

}  // namespace

void LanguageMgr::Awake() {
    RegisterInstance(this);
    type = LanguageType(ChosenLanguage());
}

// A saved name found in kNames wins; otherwise SystemLanguage() decides, looking at the override
// first and then at the environment.
int LanguageMgr::ChosenLanguage() {
    const int saved = FromName(PlayerPrefs::GetString(kLanguageKey, ""));
    return saved >= 0 ? saved : SystemLanguage();
}

const std::string& LanguageMgr::TextOf(const tessaline::LANGUAGE& row, int type) { return Column(row, type); }

void LanguageMgr::OnDestroy() { UnregisterInstance(this); }

// The id is a row's position in the table, not a key stored in the row. Failure is not logged here
// and leaves out untouched, so LabelLocal::LookUp() can write its own line.
bool LanguageMgr::TryGetById(int id, std::string& out) const {
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    if (!tables || id < 0 || id >= tables->language.items_size()) return false;
    out = Column(tables->language.items(id), type);
    return true;
}

const std::string& LanguageMgr::GetById(int id) const {
    static const std::string empty;
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    if (!tables) {
        Log::Warning("LanguageMgr: text {} asked for before the tables were loaded", id);
        return empty;
    }
    if (id < 0 || id >= tables->language.items_size()) {
        Log::Warning("LanguageMgr: text id {} is outside the language table ({} rows)", id,
                     tables->language.items_size());
        return empty;
    }
    return Column(tables->language.items(id), type);
}

void LanguageMgr::ChangeLanguage(int _type) {
    if (_type < 0 || _type >= kLanguageCount) {
        Log::Warning("LanguageMgr: ChangeLanguage({}) is not one of the {} languages; kept {}", _type, kLanguageCount,
                     LanguageName(type));
        return;
    }
    // type must change before the refresh, because each label reads its text back through
    // TryGetById(), which picks the column by type.
    type = LanguageType(_type);
    UpdateLanguage();
    PlayerPrefs::SetString(kLanguageKey, LanguageName(_type));
}

void LanguageMgr::UpdateLanguage() {
    // Labels live in the main scene; sound and host objects may sit in the persistent one.
    std::vector<Scene*> scenes;
    auto addScene = [&scenes](Scene* s) {
        // The manager's own scene may also be the active or the persistent one; without the
        // duplicate check its labels would be refreshed twice.
        if (s && std::find(scenes.begin(), scenes.end(), s) == scenes.end()) scenes.push_back(s);
    };
    if (node()) addScene(node()->scene());
    if (Engine::Exists()) {
        addScene(Engine::Get().activeScene());
        addScene(&Engine::Get().persistentScene());
    }
    std::vector<LabelLocal*> labels;
    for (Scene* s : scenes) s->root().GetComponentsInChildren<LabelLocal>(labels);
    // A label with a bad id logs and keeps its text; the others still switch.
    for (LabelLocal* label : labels) label->Refresh();
}

std::string_view LanguageMgr::LanguageName(int value) {
    return value >= 0 && value < kLanguageCount ? kNames[std::size_t(value)] : std::string_view();
}

int LanguageMgr::FromName(std::string_view name) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (kNames[std::size_t(i)] == name) return i;
    return -1;
}

// Works because every entry of kNames is lower case; an entry with a capital could never match
// here.
int LanguageMgr::FromNameNoCase(std::string_view name) { return FromName(Lower(name)); }

// "pt_BR.UTF-8" splits into "pt" and "_BR.UTF-8" and gives portuguese. The region matters only for
// "zh"; codes outside the table, such as "fr" or "C", give en.
int LanguageMgr::FromLocale(std::string_view locale) {
    // "ll_RR.charset@modifier": the language is the part before '_', '-', '.' or '@'.
    std::size_t end = locale.find_first_of("_-.@");
    std::string language = Lower(locale.substr(0, end));
    // substr() throws when its start is past the end, so a locale without a separator, such as
    // "ja", needs the npos test.
    std::string_view rest = end == std::string_view::npos ? std::string_view() : locale.substr(end);
    if (language == "zh") return ChineseScript(rest);
    static constexpr std::pair<std::string_view, int> kCodes[] = {
        {"en", en},      {"ko", korean},     {"ja", japan},  {"vi", vietnam}, {"th", thailand},
        {"es", spanish}, {"pt", portuguese}, {"de", german}, {"ru", russian}};
    for (auto [code, value] : kCodes)
        if (language == code) return value;
    return en;
}

int LanguageMgr::SystemLanguage() {
    if (override_ >= 0) return override_;
    // The first variable set to a non-empty value decides, even if FromLocale() only falls back to
    // en: LC_ALL=C with LANG=ja_JP gives en.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return FromLocale(value);
    }
    return en;
}

// Changes only what SystemLanguage() returns; type stays as it is, so an override meant for
// start-up must be set before Awake(). An unknown name keeps the previous override.
bool LanguageMgr::SetOverride(std::string_view name) {
    if (name.empty()) {
        ClearOverride();
        return true;
    }
    int value = FromNameNoCase(name);
    if (value < 0) {
        Log::Warning(
            "--lang {}: not a language; expected one of cn, cnt, en, korean, japan, vietnam, thailand, "
            "spanish, portuguese, german, russian",
            name);
        return false;
    }
    override_ = value;
    return true;
}

void LanguageMgr::ClearOverride() { override_ = -1; }

}  // namespace wm
