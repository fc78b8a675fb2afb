// BuildingArt: the shop models, one silhouette and palette per HOUSE kind, growing with the model
// number: wider and taller, then an awning, a sign, upper floors, roof extras and gold trim.
#pragma once

#include "engine/render/Mesh.h"

namespace wm::art {

class BuildingArt {
public:
    // Kinds beyond the known ones repeat the styles, so a longer HOUSE table still draws.
    static constexpr int kStyles = 12;
    // `model` is 0-based, 0 the first-built shop and 9 the fully reformed one.
    static Mesh Build(int kind, int model);
};

}  // namespace wm::art
