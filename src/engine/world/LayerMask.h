// LayerMask: layer numbers (a node's layer, 0..31), their names, and masks of layers as bits.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace wm {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;

    // 1 << layer; 0 for a layer outside 0..31, which no mask can select.
    static constexpr std::uint32_t Bit(int layer) {
        return layer >= 0 && layer < kLayerCount ? std::uint32_t(1) << layer : 0u;
    }
    static constexpr bool Contains(std::uint32_t mask, int layer) { return (mask & Bit(layer)) != 0; }

    // Names start as "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5.
    static int NameToLayer(std::string_view name);  // -1 when no layer has that name
    static std::string_view LayerToName(int layer);  // empty for unnamed or invalid layers
    static bool SetLayerName(int layer, std::string name);
    // Mask of the named layers; unknown names are logged and skipped.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace wm
