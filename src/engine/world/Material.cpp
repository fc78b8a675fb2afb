// Material property lists.
#include "engine/world/Material.h"

#include <algorithm>

namespace wm {
namespace {

// Stores a material's properties in three separate lists of name and value pairs, one per value
// type, all searched linearly by this helper. Setters overwrite an existing entry or append a new
// one, so a name occurs at most once per list. The same name may still exist in two lists with
// different types.
template <class List>
auto FindProperty(List& list, std::string_view property) {
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == property; });
}

}  // namespace

void Material::SetTexture(std::string_view property, std::string texturePath) {
    if (auto it = FindProperty(textures_, property); it != textures_.end())
        it->second = std::move(texturePath);
    else
        textures_.emplace_back(std::string(property), std::move(texturePath));
}

// The view points into the stored string: setting this texture again, or adding another that makes
// the list grow, can invalidate it.
std::string_view Material::GetTexture(std::string_view property) const {
    auto it = FindProperty(textures_, property);
    return it != textures_.end() ? std::string_view(it->second) : std::string_view();
}

void Material::SetFloat(std::string_view property, float value) {
    if (auto it = FindProperty(floats_, property); it != floats_.end())
        it->second = value;
    else
        floats_.emplace_back(std::string(property), value);
}

// The fallback is returned only when the name is absent; a stored 0 comes back as 0.
float Material::GetFloat(std::string_view property, float fallback) const {
    auto it = FindProperty(floats_, property);
    return it != floats_.end() ? it->second : fallback;
}

void Material::SetVector(std::string_view property, const glm::vec4& value) {
    if (auto it = FindProperty(vectors_, property); it != vectors_.end())
        it->second = value;
    else
        vectors_.emplace_back(std::string(property), value);
}

glm::vec4 Material::GetVector(std::string_view property, const glm::vec4& fallback) const {
    auto it = FindProperty(vectors_, property);
    return it != vectors_.end() ? it->second : fallback;
}

// True if the name is set with any of the three types.
bool Material::HasProperty(std::string_view property) const {
    return FindProperty(textures_, property) != textures_.end() || FindProperty(floats_, property) != floats_.end() ||
           FindProperty(vectors_, property) != vectors_.end();
}

}  // namespace wm
