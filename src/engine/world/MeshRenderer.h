// MeshRenderer: draws a mesh resource with its materials at its node. Headless it only holds what
// the renderer will read; disabling it (SetEnabled(false)) hides it, as a walker inside a shop.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/world/LiveList.h"
#include "engine/world/Material.h"

namespace wm {

class MeshRenderer : public Component {
    WM_COMPONENT(MeshRenderer)
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::string mesh, Material material = Material());

    // Resource path of the mesh, "Building/3/2"; MeshCombiner's renderers use "Combined".
    std::string mesh;
    // One per sub-mesh; most meshes have one.
    std::vector<Material> materials;
    bool castShadows = true;
    // Radius (world units) of the pool of light it casts around its foot as night falls: street
    // lamps. 0 casts none.
    float lightPool = 0.0f;
    bool receiveShadows = true;

    // The first material, added when there is none.
    Material& material();
    // Drawn this frame: enabled and on a live node.
    bool visible() const { return IsActiveAndEnabled(); }

    // Every visible renderer, in no particular order, for the draw pass.
    static const std::vector<MeshRenderer*>& all();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LiveSlot live_;
};

}  // namespace wm
