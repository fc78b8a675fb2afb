// PictureModel: sprite, stand-in texture and model registration.
#include "engine/render/PictureModel.h"

#include <cmath>
#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"

namespace wm {
namespace {
constexpr std::string_view kTexturePrefix = "RenderTexture/";
constexpr std::string_view kModelPrefix = "PictureModel/";

// One transparent pixel stands in for every picture not rendered yet, so drawing one before its
// pixels exist shows nothing instead of a white box.
std::shared_ptr<Bitmap> StandIn() {
    static auto standIn = std::make_shared<Bitmap>(1, 1);
    return standIn;
}

template <class T>
void Replace(const std::string& path, std::shared_ptr<T> asset) {
    Resources::Unregister(path);
    Resources::Register(path, std::move(asset));
}
}  // namespace

glm::ivec2 PictureModel::Pixels(glm::vec2 nativeSize) const {
    return {std::max(1, int(std::lround(nativeSize.x * density))), std::max(1, int(std::lround(nativeSize.y * density)))};
}

std::string PictureModel::TextureKey(std::string_view spritePath) { return std::string(kTexturePrefix) + std::string(spritePath); }

std::string_view PictureModel::SpritePathOf(std::string_view textureKey) {
    return textureKey.starts_with(kTexturePrefix) ? textureKey.substr(kTexturePrefix.size()) : std::string_view{};
}

std::string PictureModel::ModelPath(std::string_view spritePath) { return std::string(kModelPrefix) + std::string(spritePath); }

void PictureModel::Register(const std::string& spritePath, glm::vec2 nativeSize, PictureModel model) {
    const glm::ivec2 pixels = model.Pixels(nativeSize);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = spritePath;
    sprite->texture = TextureKey(spritePath);
    sprite->rect = {0.0f, 0.0f, float(pixels.x), float(pixels.y)};
    sprite->nativeSize = nativeSize;
    // A rendered picture keeps its pixels when the tables are read again (tests build scenes twice).
    if (!Resources::Exists(sprite->texture)) Resources::Register(sprite->texture, StandIn());
    Replace(spritePath, std::move(sprite));
    Replace(ModelPath(spritePath), std::make_shared<PictureModel>(std::move(model)));
}

}  // namespace wm
