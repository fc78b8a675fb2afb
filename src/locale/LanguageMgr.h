// LanguageMgr: picks the language at start, looks texts up by id and switches language at run time.
#pragma once

#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/core/Component.h"

namespace tessaline {
class LANGUAGE;
}

namespace wm {

class LanguageMgr : public Component, public Singleton<LanguageMgr> {
    WM_COMPONENT(LanguageMgr)
public:
    // The value selects the column of the language table; the order is also the order of the
    // settings screen's language list, and the names are what "Language" saves.
    enum LanguageType : int {
        cn = 0,      // string_cn, Simplified Chinese
        cnt = 1,     // string_tcn, Traditional Chinese
        en = 2,      // string_en
        korean = 3,  // string_korean
        japan = 4,   // string_japan
        vietnam = 5,
        thailand = 6,
        spanish = 7,
        portuguese = 8,
        german = 9,
        russian = 10,
    };
    static constexpr int kLanguageCount = 11;
    // Saved-state key of the player's choice: the name of a LanguageType.
    static constexpr std::string_view kLanguageKey = "Language";

    // The current language; English until the creation step has chosen.
    LanguageType type = en;

    // Stores Instance and chooses the language: the saved choice, else the system language.
    void Awake() override;
    void OnDestroy() override;

    // The text of row `id` of the language table in the current language. A type outside the
    // eleven reads English; an empty cell is an empty text. An id outside the table (or no table
    // loaded) logs a warning and gives an empty text.
    const std::string& GetById(int id) const;
    // The same lookup for callers that handle the miss themselves; false leaves `out` alone.
    bool TryGetById(int id, std::string& out) const;

    // Sets the language, refreshes the LabelLocal labels on screen and saves the choice.
    // A value outside the eleven languages is refused with a warning.
    void ChangeLanguage(int _type);
    // Sets every LabelLocal on an active object to its text in the current language.
    void UpdateLanguage();

    // The language a start chooses: the player's saved choice, else the system language.
    static int ChosenLanguage();
    // Row `row`'s text in language `type` (English for a type outside the eleven).
    static const std::string& TextOf(const tessaline::LANGUAGE& row, int type);

    // --- names and the system language
    // "cn", "cnt", "en", ... "russian"; empty for a value outside the eleven.
    static std::string_view LanguageName(int value);
    // The value of a name, exactly as spelled (what "Language" holds); -1 if none.
    static int FromName(std::string_view name);
    // The same, ignoring case (the command line); -1 if none.
    static int FromNameNoCase(std::string_view name);
    // Maps a POSIX locale name ("th_TH.UTF-8", "zh_TW", "pt_BR", "C") to a language; other
    // languages map to English.
    static int FromLocale(std::string_view locale);
    // The system language: the first non-empty of LC_ALL, LC_MESSAGES and LANG, through
    // FromLocale; the override, when one is set, stands in for it.
    static int SystemLanguage();
    // `--lang NAME`: replaces the system language for this run (a choice the player saved still
    // wins, as it does over the device's language). Names as LanguageName, any case; an unknown
    // name is logged and ignored, an empty one clears the override. Call before the scene starts.
    static bool SetOverride(std::string_view name);
    static void ClearOverride();

private:
    static inline int override_ = -1;
};

}  // namespace wm
