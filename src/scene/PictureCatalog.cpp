// PictureCatalog: which models the pictures show and how they are framed.
#include "scene/PictureCatalog.h"

#include <algorithm>
#include <set>

#include <glm/gtc/quaternion.hpp>

#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "engine/core/Node.h"
#include "engine/render/PictureModel.h"
#include "engine/world/MeshRenderer.h"
#include "scene/StreetTemplates.h"
#include "scene/WalkerRig.h"
#include "scene/art/StreetArt.h"

namespace wm {
namespace {

// Shops face -x on the street; turned a quarter, their front faces the studio's camera.
PictureModel Shop(int kind, int model, bool silhouette) {
    PictureModel picture;
    picture.build = [kind, model](Node& stage) {
        Node* shop = stage.AddChild("shop");
        // Model numbers past the last drawn one show the fully reformed shop, as on the street.
        shop->AddComponent<MeshRenderer>(StreetArt::BuildingMesh(kind, std::clamp(model, 0, StreetArt::kModels - 1)));
        shop->SetLocalRotation(glm::quat(glm::radians(glm::vec3(0.0f, 90.0f, 0.0f))));
    };
    picture.silhouette = silhouette;
    return picture;
}

PictureModel Role(int role) {
    PictureModel picture;
    picture.build = [role](Node& stage) { WalkerRig::Build(&stage, "role", role).Stride(16.0f); };
    picture.pitch = 12.0f;
    picture.fill = 0.86f;
    return picture;
}

// Model numbers of a kind's reform levels, and the ones screens ask for beside them: 0 when a
// level has none, 1 on the role card.
std::set<int> ModelsOf(const std::string& reform) {
    std::set<int> models = {0, 1};
    for (int m : EasyCode::GetInts(reform, '_'))
        if (m >= 0) models.insert(m);
    for (int m = 0; m < StreetTemplates::kModelsPerBuilding; ++m) models.insert(m);
    return models;
}

int FirstModel(const std::string& reform) {
    const std::vector<std::int32_t> models = EasyCode::GetInts(reform, '_');
    return models.empty() ? 0 : std::max(models.front(), 0);
}

}  // namespace

std::string PictureCatalog::ShopPicture(int kind, int model) {
    return "UI/Hourse/" + std::to_string(kind) + "/" + std::to_string(model);
}
std::string PictureCatalog::KindPicture(int kind) { return "UI/Hourse/" + std::to_string(kind); }
std::string PictureCatalog::GreyPicture(int kind) { return "UI/HourseGray/" + std::to_string(kind + 1); }
std::string PictureCatalog::RolePicture(int role) { return "UI/Role/" + std::to_string(role); }

std::vector<std::string> PictureCatalog::Paths(const ProtobufMsg& tables) {
    std::vector<std::string> paths;
    for (int kind = 0; kind < tables.house.items_size(); ++kind) {
        for (int model : ModelsOf(tables.house.items(kind).reform())) paths.push_back(ShopPicture(kind, model));
        paths.push_back(KindPicture(kind));
        paths.push_back(GreyPicture(kind));
    }
    for (int role = 0; role < tables.person.items_size(); ++role) paths.push_back(RolePicture(role));
    return paths;
}

void PictureCatalog::Register(const ProtobufMsg& tables) {
    for (int kind = 0; kind < tables.house.items_size(); ++kind) {
        const std::string& reform = tables.house.items(kind).reform();
        for (int model : ModelsOf(reform)) PictureModel::Register(ShopPicture(kind, model), kShopSize, Shop(kind, model, false));
        PictureModel::Register(KindPicture(kind), kShopSize, Shop(kind, FirstModel(reform), false));
        PictureModel::Register(GreyPicture(kind), kShopSize, Shop(kind, FirstModel(reform), true));
    }
    for (int role = 0; role < tables.person.items_size(); ++role)
        PictureModel::Register(RolePicture(role), kRoleSize, Role(role));
}

}  // namespace wm
