// MeshCombiner: merges the static meshes below its node into one draw. It records each part (mesh,
// material, pose relative to the combiner), hides the parts' renderers and shows its own renderer,
// whose mesh "Combined" the renderer builds from parts().
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/world/Material.h"
#include "engine/world/MeshRenderer.h"

namespace wm {

struct CombinedPart {
    Ref<MeshRenderer> source;  // the hidden renderer the part came from
    std::string mesh;
    Material material;
    glm::mat4 toCombiner{1.0f};  // part's local space to the combiner node's local space
};

class MeshCombiner : public Component {
    WM_COMPONENT(MeshCombiner)
public:
    static constexpr const char* kCombinedMesh = "Combined";

    // Combine as soon as the object first becomes active, as street scenery does.
    bool combineOnStart = true;

    // Takes every enabled mesh renderer on the active nodes below (not its own node), hides them
    // and shows this node's renderer (added when missing) with one material per part. Combining
    // again first gives back the previous parts. Returns the number of parts.
    int Combine();
    // Shows the parts again and hides this node's renderer.
    void Uncombine();
    bool combined() const { return combined_; }
    const std::vector<CombinedPart>& parts() const { return parts_; }

    void Start() override;
    void OnCloned(const CloneMap& map) override;

private:
    std::vector<CombinedPart> parts_;
    bool combined_ = false;
};

}  // namespace wm
