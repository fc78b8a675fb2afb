// Material: how a mesh is drawn: a base colour and named texture and float properties that the
// renderer's shaders read (a walker's "_AnimMap" baked-animation texture, its frame offset).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace wm {

class Material {
public:
    Material() = default;
    explicit Material(std::string name, const glm::vec4& color = glm::vec4(1.0f))
        : name(std::move(name)), color(color) {}

    std::string name;
    // Linear RGBA multiplied into the mesh's own colours; white leaves them unchanged.
    glm::vec4 color{1.0f};

    // Texture properties hold resource paths ("Walker/walk_3"); empty when unset.
    void SetTexture(std::string_view property, std::string texturePath);
    std::string_view GetTexture(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    // Four-float properties (a shader's "_Origin" centre and radius); `fallback` when unset.
    void SetVector(std::string_view property, const glm::vec4& value);
    glm::vec4 GetVector(std::string_view property, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    bool HasProperty(std::string_view property) const;

    const std::vector<std::pair<std::string, std::string>>& textures() const { return textures_; }
    const std::vector<std::pair<std::string, float>>& floats() const { return floats_; }
    const std::vector<std::pair<std::string, glm::vec4>>& vectors() const { return vectors_; }

    bool operator==(const Material&) const = default;

private:
    // A handful of properties per material: a flat list beats a map.
    std::vector<std::pair<std::string, std::string>> textures_;
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, glm::vec4>> vectors_;
};

}  // namespace wm
