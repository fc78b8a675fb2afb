// PictureModel: a UI picture drawn from a 3D model, such as a shop or a customer on the build and
// role screens. Registering one makes its Sprite known at once, in every run and with its native
// size, over a transparent stand-in texture; a window's PictureStudio renders the real pixels the
// first time the picture is drawn. Headless runs never render.
//
//   PictureModel shop;
//   shop.build = [](Node& stage) { stage.AddChild("shop")->AddComponent<MeshRenderer>("Building/3/2/mesh"); };
//   PictureModel::Register("UI/Hourse/3/2", {150, 120}, std::move(shop));
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace wm {

class Node;

struct PictureModel {
    // Puts the model's nodes (mesh renderers) under `stage`, standing on y = 0, facing +z.
    std::function<void(Node& stage)> build;
    // Texture pixels per canvas unit of the native size; 2 keeps edges smooth and big windows sharp.
    float density = 2.0f;
    // Camera around the model: degrees turned from its front toward its side, and down from level.
    float yaw = 28.0f;
    float pitch = 24.0f;
    // Share of the picture's smaller side the model's outline may fill.
    float fill = 0.9f;
    // A flat grey outline instead of the lit model (shops the player cannot build yet).
    bool silhouette = false;

    // Texture pixels of a picture whose native size is `nativeSize`.
    glm::ivec2 Pixels(glm::vec2 nativeSize) const;

    // The Sprite at `spritePath`, its stand-in texture and this model, by path.
    static void Register(const std::string& spritePath, glm::vec2 nativeSize, PictureModel model);
    // "RenderTexture/" + the sprite path: the key of the picture's texture.
    static std::string TextureKey(std::string_view spritePath);
    // The sprite path of a picture's texture key, empty for keys that are no picture.
    static std::string_view SpritePathOf(std::string_view textureKey);
    // "PictureModel/" + the sprite path: where the model is registered.
    static std::string ModelPath(std::string_view spritePath);
};

}  // namespace wm
