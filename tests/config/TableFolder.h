// Test helper: a streaming-assets folder in a temp folder whose bin/ holds small tables written
// here: table k (in load order) has k + 1 rows, and row r carries the marker 100 k + r in field 1;
// each file is sealed as the table compiler seals it.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "config/ProtobufMsg.h"
#include "config/TableStamp.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/store/TempFolder.h"

namespace wm::test {

// Builds small protobuf tables for the loader tests and reads them back without naming any row
// type. The TableFolder constructor fills the fields of a scratch ProtobufMsg through reflection,
// writes each to bin/ under its name and points StreamingAssets at the folder. TableNames and
// TableFields are tied only by index, so entry k of both must be the same table, in load order.
inline const std::vector<std::string>& TableNames() {
    static const std::vector<std::string> names = {
        "achieve", "dailybonus", "dailytasks", "garbage", "guestnum", "guide",  "house", "iap",        "language",
        "level",   "levelopen",  "luckyrandom", "newcity", "person",  "site",   "sound", "superstar"};
    return names;
}

// The holder's field of each table, in load order.
inline std::vector<google::protobuf::Message*> TableFields(ProtobufMsg& m) {
    // The pointers lead into m and are valid only as long as it lives.
    return {&m.achieve, &m.dailybonus, &m.dailytasks, &m.garbage,     &m.guestnum, &m.guide,
            &m.house,   &m.iap,        &m.language,   &m.level,       &m.levelopen, &m.luckyrandom,
            &m.newcity, &m.person,     &m.site,       &m.sound,       &m.superstar};
}

inline int RowCount(const google::protobuf::Message& list) {
    return list.GetReflection()->FieldSize(list, list.GetDescriptor()->FindFieldByNumber(1));
}

// Needs row to be below RowCount and field 1 of the row type to be an int32, since reflection does
// not convert types.
inline int Marker(const google::protobuf::Message& list, int row) {
    const auto& item = list.GetReflection()->GetRepeatedMessage(list, list.GetDescriptor()->FindFieldByNumber(1), row);
    return item.GetReflection()->GetInt32(item, item.GetDescriptor()->FindFieldByNumber(1));
}

class TableFolder {
public:
    TableFolder() {
        std::filesystem::create_directories(temp.path() / "bin");
        ProtobufMsg types;
        auto fields = TableFields(types);
        for (std::size_t k = 0; k < fields.size(); ++k) {
            google::protobuf::Message& list = *fields[k];
            const auto* items = list.GetDescriptor()->FindFieldByNumber(1);
            for (int r = 0; r <= int(k); ++r) {
                auto* row = list.GetReflection()->AddMessage(&list, items);
                row->GetReflection()->SetInt32(row, row->GetDescriptor()->FindFieldByNumber(1), int(100 * k) + r);
            }
            Write(TableNames()[k] + ".bin", TableStamp::Seal(TableNames()[k], *list.GetDescriptor(), list.SerializeAsString()));
        }
        StreamingAssets::SetFolder(temp.path().string());
    }
    std::string Path(const std::string& file) const { return (temp.path() / "bin" / file).string(); }
    void Write(const std::string& file, const std::string& bytes) const {
        std::ofstream(Path(file), std::ios::binary | std::ios::trunc) << bytes;
    }

    TempFolder temp;
};

}  // namespace wm::test
