// Test fixture for localization: a small language table (one text per language, marked with the
// column's name) and a controlled locale environment.
#pragma once

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "fixtures/GameFixture.h"
#include "fixtures/LanguageRows.h"
#include "locale/LanguageMgr.h"

namespace wm::test {

// Sets LC_ALL, LC_MESSAGES and LANG for one test and puts the old values back afterwards.
class LocaleEnv {
public:
    static constexpr std::array<const char*, 3> kVariables = {"LC_ALL", "LC_MESSAGES", "LANG"};

    LocaleEnv() {
        for (std::size_t i = 0; i < kVariables.size(); ++i)
            if (const char* v = std::getenv(kVariables[i])) saved_[i] = v;
        Set(nullptr, nullptr, nullptr);
    }
    ~LocaleEnv() {
        for (std::size_t i = 0; i < kVariables.size(); ++i) Put(kVariables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
        LanguageMgr::ClearOverride();
    }
    // Null unsets a variable.
    void Set(const char* lcAll, const char* lcMessages, const char* lang) {
        Put("LC_ALL", lcAll);
        Put("LC_MESSAGES", lcMessages);
        Put("LANG", lang);
    }

private:
    static void Put(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    std::array<std::optional<std::string>, 3> saved_;
};

struct LocaleFixture : GameFixture {
    LocaleEnv env;

    // Row r holds "<column name> r" in every column, so a lookup shows which column it read.
    void FillTable(int rows) {
        AddLanguageRows(tables.language, rows);
    }
    // Creates the manager as the main scene does: its creation step chooses the language.
    LanguageMgr& CreateManager() { return *scene.CreateNode("LanguageMgr")->AddComponent<LanguageMgr>(); }
};

}  // namespace wm::test
