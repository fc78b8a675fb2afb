// MeshBatch: grouping renderers into instanced draws, merged meshes and shadow blobs.
#include "engine/render/MeshBatch.h"

#include "engine/render/GlApi.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/constants.hpp>

#include "engine/core/Node.h"
#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ShaderSources.h"
#include "engine/resources/Resources.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshCombiner.h"
#include "engine/world/MeshRenderer.h"

namespace wm {
namespace {
// Things whose bottom is higher than this (roofs, signs, lamps' heads) cast no blob of their own.
constexpr float kStandsOnGround = 0.35f;
// How far a blob lies above the surface it falls on: far more than the depth buffer resolves at
// the street's distances, so it neither sinks into that surface nor shows through higher ones.
constexpr float kBlobLift = 0.005f;
// Pools of lamplight lie a little over the blobs, and add this much warm light at full night.
constexpr float kPoolLift = 0.008f;
constexpr float kPoolStrength = 0.3f;
constexpr glm::vec3 kLampLight{1.0f, 0.78f, 0.42f};
// Meshes no taller than this (ground patches, the road, plots) lie on the ground.
constexpr float kLiesFlat = 0.1f;
// Work is handed to the rasteriser after about this many triangles, so that a software one fills
// tiles on its threads while the rest are still set up (measured best between 1.5k and 4k).
constexpr int kTrianglesPerFlush = 2500;

bool LiesFlat(const GpuMesh& mesh) { return mesh.boundsMax().y - mesh.boundsMin().y <= kLiesFlat; }

// A blob fades out at radius 1: an octagon just around that circle, as a triangle fan, draws the
// same pixels as a square with a sixth less blending.
constexpr int kBlobCorners = 8;
constexpr int kBlobVertices = (kBlobCorners - 2) * 3;
std::vector<glm::vec2> BlobOutline() {
    const float step = 2.0f * glm::pi<float>() / float(kBlobCorners);
    const float reach = 1.0f / std::cos(step / 2.0f);
    auto corner = [&](int i) { return glm::vec2(std::cos(step * float(i)), std::sin(step * float(i))) * reach; };
    std::vector<glm::vec2> fan;
    for (int i = 1; i + 1 < kBlobCorners; ++i) fan.insert(fan.end(), {corner(0), corner(i), corner(i + 1)});
    return fan;
}
}  // namespace

MeshBatch::~MeshBatch() {
    if (blobVao_) {
        glDeleteBuffers(1, &blobInstances_);
        glDeleteBuffers(1, &blobOutline_);
        glDeleteVertexArrays(1, &blobVao_);
    }
}

bool MeshBatch::Init(std::string& error) {
    if (!meshShader_.Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment, error)) return false;
    if (!blobShader_.Build("shadow blob", shaders::kBlobVertex, shaders::kBlobFragment, error)) return false;
    uViewProjection_ = meshShader_.Uniform("uViewProjection");
    uToLight_ = meshShader_.Uniform("uToLight");
    uLightColor_ = meshShader_.Uniform("uLightColor");
    uSky_ = meshShader_.Uniform("uSky");
    uGround_ = meshShader_.Uniform("uGround");
    uBlobViewProjection_ = blobShader_.Uniform("uViewProjection");
    uBlobStrength_ = blobShader_.Uniform("uStrength");
    uBlobColor_ = blobShader_.Uniform("uColor");
    uGlow_ = meshShader_.Uniform("uGlow");

    const std::vector<glm::vec2> outline = BlobOutline();
    glGenVertexArrays(1, &blobVao_);
    glBindVertexArray(blobVao_);
    glGenBuffers(1, &blobOutline_);
    glBindBuffer(GL_ARRAY_BUFFER, blobOutline_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(outline.size() * sizeof(glm::vec2)), outline.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &blobInstances_);
    glBindBuffer(GL_ARRAY_BUFFER, blobInstances_);
    const auto stride = GLsizei(sizeof(Blob));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Blob, centre)));
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Blob, radii)));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
    return true;
}

GpuMesh* MeshBatch::MeshFor(const MeshRenderer& renderer) {
    if (renderer.mesh == MeshCombiner::kCombinedMesh) return CombinedFor(renderer);
    auto it = meshes_.find(renderer.mesh);
    if (it != meshes_.end()) return it->second.get();
    // A miss is logged once by Resources; the null entry keeps it from repeating every frame.
    auto mesh = Resources::Load<Mesh>(renderer.mesh);
    auto& slot = meshes_[renderer.mesh];
    if (mesh) slot = std::make_unique<GpuMesh>(*mesh);
    return slot.get();
}

std::size_t MeshBatch::PartsSignature(const MeshCombiner& combiner) {
    std::size_t h = combiner.parts().size();
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    for (const CombinedPart& part : combiner.parts()) {
        mix(std::hash<std::string>{}(part.mesh));
        for (int i = 0; i < 4; ++i) mix(std::hash<float>{}(part.material.color[i]));
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) mix(std::hash<float>{}(part.toCombiner[c][r]));
    }
    return h;
}

GpuMesh* MeshBatch::CombinedFor(const MeshRenderer& renderer) {
    auto* combiner = renderer.node()->GetComponent<MeshCombiner>();
    if (!combiner) return nullptr;
    Combined& entry = combined_[combiner];
    std::size_t signature = PartsSignature(*combiner);
    if (entry.mesh && entry.combiner.Get() == combiner && entry.signature == signature) return entry.mesh.get();
    MeshBuilder builder;
    for (const CombinedPart& part : combiner->parts()) {
        auto mesh = Resources::Load<Mesh>(part.mesh);
        if (!mesh) continue;
        Mesh tinted = *mesh;
        for (MeshVertex& v : tinted.vertices) v.color *= part.material.color;
        builder.SetTransform(part.toCombiner).Append(tinted);
    }
    entry.combiner.Reset(combiner);
    entry.signature = signature;
    entry.mesh = std::make_unique<GpuMesh>(builder.mesh());
    return entry.mesh.get();
}

void MeshBatch::Collect(const Camera& camera, const glm::mat4& viewProjection, const SceneLighting& lighting) {
    blobs_.clear();
    pools_.clear();
    Frustum frustum(viewProjection);
    for (auto& [key, group] : groups_) {
        group.instances.clear();
        group.depths.clear();
        group.used = false;
    }
    order_.clear();
    for (const MeshRenderer* renderer : MeshRenderer::all()) {
        const Node* node = renderer->node();
        if (!renderer->visible() || !(camera.cullingMask & (1u << (node->layer() & 31)))) continue;
        GpuMesh* mesh = MeshFor(*renderer);
        if (!mesh) continue;
        const glm::mat4& model = node->localToWorld();
        if (!InView(frustum, *mesh, model)) continue;
        const bool combined = renderer->mesh == MeshCombiner::kCombinedMesh;
        const Material* material = renderer->materials.empty() || combined ? nullptr : &renderer->materials.front();
        key_.assign(reinterpret_cast<const char*>(&mesh), sizeof mesh);
        if (material) key_ += material->name;
        Group& group = groups_[key_];
        group.mesh = mesh;
        if (!group.used) order_.push_back(&group);
        group.used = true;
        group.instances.push_back({model, material ? material->color : glm::vec4(1.0f)});
        const glm::vec4 centre =
            viewProjection * model * glm::vec4((mesh->boundsMin() + mesh->boundsMax()) * 0.5f, 1.0f);
        group.depths.push_back(centre.z);
        if (renderer->castShadows && lighting.shadowStrength > 0.0f) AddBlob(*mesh, model, lighting);
        if (renderer->lightPool > 0.0f && lighting.glow > 0.0f) AddPool(*renderer, model, lighting);
    }
}

bool MeshBatch::InView(const Frustum& frustum, const GpuMesh& mesh, const glm::mat4& model) {
    glm::vec3 center = glm::vec3(model * glm::vec4((mesh.boundsMin() + mesh.boundsMax()) * 0.5f, 1.0f));
    glm::vec3 half = (mesh.boundsMax() - mesh.boundsMin()) * 0.5f;
    glm::mat3 m(model);
    // A shadow blob reaches a little past the mesh: keep the margin so it does not pop.
    float radius = glm::length(glm::abs(m[0]) * half.x + glm::abs(m[1]) * half.y + glm::abs(m[2]) * half.z) * 1.3f;
    return frustum.Intersects(center, radius);
}

void MeshBatch::AddBlob(const GpuMesh& mesh, const glm::mat4& model, const SceneLighting& lighting) {
    glm::vec3 center = (mesh.boundsMin() + mesh.boundsMax()) * 0.5f;
    glm::vec3 half = (mesh.boundsMax() - mesh.boundsMin()) * 0.5f;
    glm::mat3 m(model);
    glm::vec3 extent = glm::abs(m[0]) * half.x + glm::abs(m[1]) * half.y + glm::abs(m[2]) * half.z;
    glm::vec3 world = glm::vec3(model * glm::vec4(center, 1.0f));
    float bottom = world.y - extent.y;
    if (bottom > kStandsOnGround || extent.x + extent.z <= 0.0f) return;
    // Slide the blob away from the sun a little, as a low sun would.
    glm::vec2 away = -glm::vec2(lighting.toLight.x, lighting.toLight.z) * extent.y * 0.35f;
    // An oval as long and wide as the footprint (a hedge's is long and thin), never thinner than
    // a third of its length, so a narrow thing still casts a soft shadow and not a line.
    glm::vec2 radii = glm::vec2(extent.x, extent.z) * 1.25f;
    radii = glm::max(radii, glm::vec2(std::max(radii.x, radii.y) / 3.0f));
    const float height = std::max({bottom, 0.0f, lighting.shadowFloor}) + kBlobLift;
    blobs_.push_back({{world.x + away.x, height, world.z + away.y}, radii});
}

void MeshBatch::AddPool(const MeshRenderer& renderer, const glm::mat4& model, const SceneLighting& lighting) {
    const glm::vec3 foot(model[3]);
    // Over the sidewalk the lamp stands on: the road beside it lies lower and still takes the
    // light, what stands around it covers the pool by depth.
    const float height = std::max({foot.y, 0.0f, lighting.shadowFloor}) + kPoolLift;
    pools_.push_back({{foot.x, height, foot.z}, glm::vec2(renderer.lightPool)});
}

void MeshBatch::DrawDiscs(const std::vector<Blob>& discs, const glm::mat4& viewProjection, float strength,
                          const glm::vec3& color, bool add) {
    blobShader_.Use();
    blobShader_.Set(uBlobViewProjection_, viewProjection);
    blobShader_.Set(uBlobStrength_, strength);
    blobShader_.Set(uBlobColor_, color);
    glBindVertexArray(blobVao_);
    glBindBuffer(GL_ARRAY_BUFFER, blobInstances_);
    if (discs.size() > blobCapacity_) {
        blobCapacity_ = discs.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(blobCapacity_ * sizeof(Blob)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(discs.size() * sizeof(Blob)), discs.data());
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDrawArraysInstanced(GL_TRIANGLES, 0, kBlobVertices, GLsizei(discs.size()));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    ++drawCalls_;
}

void MeshBatch::BeginMeshes(const glm::mat4& viewProjection, const SceneLighting& lighting) {
    meshShader_.Use();
    meshShader_.Set(uViewProjection_, viewProjection);
    meshShader_.Set(uToLight_, lighting.toLight);
    meshShader_.Set(uLightColor_, lighting.lightColor);
    meshShader_.Set(uSky_, lighting.sky);
    meshShader_.Set(uGround_, lighting.ground);
    meshShader_.Set(uGlow_, lighting.glow);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // The world is left-handed (x right, y up, z forward) and the view flips z for GL: faces
    // wound counter-clockwise by the right-hand rule arrive clockwise on screen.
    glFrontFace(GL_CW);
}

void MeshBatch::EndMeshes() {
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
}

void MeshBatch::DrawBlobs(const glm::mat4& viewProjection, const SceneLighting& lighting) {
    if (blobs_.empty() || lighting.shadowStrength <= 0.0f) return;
    DrawDiscs(blobs_, viewProjection, lighting.shadowStrength, glm::vec3(0.0f), false);
}

void MeshBatch::DrawPools(const glm::mat4& viewProjection, const SceneLighting& lighting) {
    if (pools_.empty() || lighting.glow <= 0.0f) return;
    DrawDiscs(pools_, viewProjection, lighting.glow * kPoolStrength, kLampLight, true);
}

void MeshBatch::Warm() {
    Mesh triangle;
    triangle.vertices = {{{0.0f, 0.0f, 0.5f}}, {{0.0f, 0.1f, 0.5f}}, {{0.1f, 0.0f, 0.5f}}};
    triangle.indices = {0, 1, 2};
    GpuMesh mesh(triangle);
    SceneLighting lighting;
    lighting.shadowStrength = 0.5f;
    const glm::mat4 identity(1.0f);
    BeginMeshes(identity, lighting);
    mesh.Draw({MeshInstance{}});
    EndMeshes();
    blobs_ = {{{0.0f, 0.0f, 0.0f}, {0.1f, 0.1f}}};
    DrawBlobs(identity, lighting);
    blobs_.clear();
    lighting.glow = 1.0f;
    pools_ = {{{0.0f, 0.0f, 0.0f}, {0.1f, 0.1f}}};
    DrawPools(identity, lighting);
    pools_.clear();
}

void MeshBatch::Order() {
    const auto flat =
        std::stable_partition(order_.begin(), order_.end(), [](const Group* g) { return !LiesFlat(*g->mesh); });
    for (auto it = order_.begin(); it != flat; ++it) {
        Group& group = **it;
        sorting_.clear();
        for (std::size_t i = 0; i < group.instances.size(); ++i)
            sorting_.push_back({group.depths[i], group.instances[i]});
        std::stable_sort(sorting_.begin(), sorting_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < sorting_.size(); ++i) group.instances[i] = sorting_[i].second;
        group.nearest = sorting_.empty() ? 0.0f : sorting_.front().first;
    }
    std::stable_sort(order_.begin(), flat, [](const Group* a, const Group* b) { return a->nearest < b->nearest; });
}

void MeshBatch::Draw(const Camera& camera, const glm::mat4& viewProjection, const SceneLighting& lighting) {
    drawCalls_ = instances_ = triangles_ = 0;
    // Merged meshes of destroyed combiners go now and then, not every frame.
    if (++draws_ % 600 == 0) std::erase_if(combined_, [](const auto& e) { return !e.second.combiner; });
    Collect(camera, viewProjection, lighting);
    BeginMeshes(viewProjection, lighting);
    // What stands on the ground goes first and fills the depth buffer, so the large flat meshes
    // under it are not shaded where they are hidden: the rasteriser tests depth before shading.
    Order();
    int sinceFlush = 0;
    for (Group* group : order_) {
        if (sinceFlush >= kTrianglesPerFlush) {
            glFlush();
            sinceFlush = 0;
        }
        group->mesh->Draw(group->instances);
        const int triangles = int(group->instances.size()) * group->mesh->triangles();
        ++drawCalls_;
        instances_ += int(group->instances.size());
        triangles_ += triangles;
        sinceFlush += triangles;
    }
    EndMeshes();
    DrawBlobs(viewProjection, lighting);
    DrawPools(viewProjection, lighting);
}

}  // namespace wm
