// Layer names and masks.
#include "engine/world/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace wm {
namespace {

// Translates between layer numbers, names and bit masks through one shared table, which is built
// on first use and which SetLayerName edits in place. GetMask resolves each name with NameToLayer,
// so a rename affects later lookups but not masks already made.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match layer 3.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[std::size_t(i)] == name) return i;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    // The view points into the table and does not outlive a rename of this layer.
    return Names()[std::size_t(layer)];
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("LayerMask: layer {} for '{}' is outside 0..{}", layer, name, kLayerCount - 1);
        return false;
    }
    Names()[std::size_t(layer)] = std::move(name);
    return true;
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        if (layer < 0)
            Log::Error("LayerMask: no layer named '{}'", name);
        else
            mask |= Bit(layer);
    }
    // "Default" and "UI" give 1 | 32 = 33.
    return mask;
}

}  // namespace wm
