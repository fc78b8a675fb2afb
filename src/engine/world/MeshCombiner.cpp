// Collecting, hiding and restoring the parts of a combined mesh.
#include "engine/world/MeshCombiner.h"

#include "engine/core/Node.h"

namespace wm {

// Swaps many child renderers for the node's own one and back again. Combine records and disables
// the parts, and Uncombine uses those records to undo it. Earlier parts are given back first,
// because a part still hidden would be skipped as disabled.
int MeshCombiner::Combine() {
    Uncombine();
    std::vector<MeshRenderer*> found;
    for (auto& child : node()->children()) child->GetComponentsInChildren<MeshRenderer>(found);
    glm::mat4 toLocal = node()->worldToLocal();
    auto* own = node()->GetComponent<MeshRenderer>();
    if (!own) own = node()->AddComponent<MeshRenderer>();
    own->mesh = kCombinedMesh;
    own->materials.clear();
    for (MeshRenderer* r : found) {
        // A renderer that was already hidden is not recorded, so Uncombine does not show it by
        // mistake.
        if (!r->enabled()) continue;
        Material m = r->materials.empty() ? Material() : r->materials.front();
        // Read right to left: part space to world, then world to combiner space.
        parts_.push_back({Ref<MeshRenderer>(r), r->mesh, m, toLocal * r->node()->localToWorld()});
        own->materials.push_back(std::move(m));
        r->SetEnabled(false);
    }
    own->SetEnabled(true);
    combined_ = true;
    return int(parts_.size());
}

void MeshCombiner::Uncombine() {
    if (!combined_) return;
    for (auto& part : parts_)
        if (MeshRenderer* r = part.source.Get()) r->SetEnabled(true);
    parts_.clear();
    if (auto* own = node()->GetComponent<MeshRenderer>()) own->SetEnabled(false);
    combined_ = false;
}

void MeshCombiner::Start() {
    if (combineOnStart && !combined_) Combine();
}

void MeshCombiner::OnCloned(const CloneMap& map) {
    // Points the copied records at the clone's own renderers, which its Uncombine must show.
    for (auto& part : parts_) map.Remap(part.source);
}

}  // namespace wm
