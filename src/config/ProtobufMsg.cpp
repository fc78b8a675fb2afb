// Loading the seventeen configuration tables, in their fixed order.
#include "config/ProtobufMsg.h"

#include <cstring>
#include <filesystem>

#include <fmt/format.h>

#include "config/TableStamp.h"
#include "core/LoadingHelp.h"
#include "core/StartupFailure.h"

namespace wm {
namespace {

// What is wrong with a table file, or "" when its bytes hold a list with rows, sealed as the
// table `table` of the schema this game was built with.
std::string Check(std::string_view table, google::protobuf::Message& list, const std::vector<std::uint8_t>& bytes) {
    if (!list.ParseFromArray(bytes.data(), int(bytes.size())))
        return fmt::format("is damaged: it does not read as a {} message", list.GetDescriptor()->name());
    const auto* items = list.GetDescriptor()->FindFieldByNumber(1);
    // Every table is read by row; an empty one would leave the game without its data.
    if (!items || list.GetReflection()->FieldSize(list, items) == 0) return "holds no rows";
    list.DiscardUnknownFields();  // the seal, read apart below
    return TableStamp::Check(table, *list.GetDescriptor(), bytes.data(), bytes.size());
}

}  // namespace

void ProtobufMsg::Awake() {
    RegisterInstance(this);
    LoadProtobuf();
}

void ProtobufMsg::OnDestroy() { UnregisterInstance(this); }

bool ProtobufMsg::LoadProtobuf() {
    const std::pair<const char*, google::protobuf::Message*> tables[] = {
        {"achieve.bin", &achieve},
        {"dailybonus.bin", &dailybonus},
        {"dailytasks.bin", &dailytasks},
        {"garbage.bin", &garbage},
        {"guestnum.bin", &guestnum},
        {"guide.bin", &guide},
        {"house.bin", &house},
        {"iap.bin", &iap},
        {"language.bin", &language},
        {"level.bin", &level},
        {"levelopen.bin", &levelopen},
        {"luckyrandom.bin", &luckyrandom},
        {"newcity.bin", &newcity},
        {"person.bin", &person},
        {"site.bin", &site},
        {"sound.bin", &sound},
        {"superstar.bin", &superstar},
    };
    for (const auto& [name, list] : tables) {
        std::string problem;
        if (!LoadTable(name, *list, problem)) {
            StartupFailure::Report(
                fmt::format("table file \"{}\" {} ({}{})", name, problem, LoadingHelp::binFile(), name));
            return false;
        }
    }
    return true;
}

bool ProtobufMsg::LoadTable(const char* name, google::protobuf::Message& list, std::string& problem) {
    const std::string& folder = LoadingHelp::binFile();
    std::string why;
    auto bytes = LoadingHelp::LoadBytes(folder, name, &why);
    if (!bytes) {
        std::error_code ec;
        problem = std::filesystem::exists(folder + name, ec) ? "cannot be read: " + why : std::string("is missing");
    } else {
        problem = Check(std::string_view(name, std::strlen(name) - 4), list, *bytes);
    }
    if (problem.empty()) return true;
    list.Clear();
    return false;
}

}  // namespace wm
