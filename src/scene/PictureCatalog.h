// PictureCatalog: the UI pictures drawn from the street's own models, registered for every
// picture the tables can ask for: "UI/Hourse/<kind>/<model>" (each reform model of a HOUSE kind),
// "UI/Hourse/<kind>" (its first shop: the new-building notice and favourite-shop icons),
// "UI/HourseGray/<kind + 1>" (the grey outline of a kind that cannot be built yet) and
// "UI/Role/<row>" (a figure per PERSON row). The sprites exist in every run; their pixels are
// rendered by the window's PictureStudio the first time each is drawn.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace wm {

class ProtobufMsg;

class PictureCatalog {
public:
    // Canvas units: a shop fits a build-list cell, a figure the level-up screen's portrait.
    static constexpr glm::vec2 kShopSize{150.0f, 120.0f};
    static constexpr glm::vec2 kRoleSize{160.0f, 200.0f};

    static void Register(const ProtobufMsg& tables);
    // Sprite paths the tables can ask for, in the order registered.
    static std::vector<std::string> Paths(const ProtobufMsg& tables);

    static std::string ShopPicture(int kind, int model);
    static std::string KindPicture(int kind);
    static std::string GreyPicture(int kind);
    static std::string RolePicture(int role);
};

}  // namespace wm
