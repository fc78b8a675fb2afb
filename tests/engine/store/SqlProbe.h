// Test helper: a second, raw connection to a save file, to look at what really reached it.
#pragma once

#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace wm::test {

class SqlProbe {
public:
    explicit SqlProbe(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << "probe cannot open " << path;
    }
    ~SqlProbe() { sqlite3_close(db_); }
    SqlProbe(const SqlProbe&) = delete;
    SqlProbe& operator=(const SqlProbe&) = delete;

    bool Exec(const std::string& sql) {
        char* error = nullptr;
        int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
        if (rc != SQLITE_OK) ADD_FAILURE() << sql << ": " << (error ? error : "?");
        sqlite3_free(error);
        return rc == SQLITE_OK;
    }
    // First column of the first row as text; "<none>" without a row, "<null>" for NULL.
    std::string Text(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        std::string out = "<none>";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
            out = std::string("<error: ") + sqlite3_errmsg(db_) + ">";
        } else if (sqlite3_step(s) == SQLITE_ROW) {
            auto* t = sqlite3_column_text(s, 0);
            out = t ? reinterpret_cast<const char*>(t) : "<null>";
        }
        sqlite3_finalize(s);
        return out;
    }
    // The stored value of `key` as text, or "<none>".
    std::string Stored(const std::string& key) { return Text("SELECT value FROM prefs WHERE key = '" + key + "'"); }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace wm::test
