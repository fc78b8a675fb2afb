// Mesh renderer bookkeeping.
#include "engine/world/MeshRenderer.h"

namespace wm {
namespace {

// Keeps the enabled renderers in one shared list for the draw pass, joined in OnEnable and left in
// OnDisable.
LiveList<MeshRenderer>& Renderers() {
    static LiveList<MeshRenderer> list;
    return list;
}

}  // namespace

MeshRenderer::MeshRenderer(std::string meshPath, Material first) : mesh(std::move(meshPath)) {
    materials.push_back(std::move(first));
}

Material& MeshRenderer::material() {
    // Guarantees a first element to refer to; the reference is lost if the materials vector later
    // reallocates.
    if (materials.empty()) materials.emplace_back();
    return materials.front();
}

const std::vector<MeshRenderer*>& MeshRenderer::all() { return Renderers().items(); }

void MeshRenderer::OnEnable() { Renderers().Add(this, live_); }
void MeshRenderer::OnDisable() { Renderers().Remove(live_); }

}  // namespace wm
