// MeshBatch: draws every visible MeshRenderer with one instanced call per mesh kind and material,
// lit by the scene's light, then soft shadow blobs under whatever stands on the ground.
//
// Meshes are Mesh resources by the renderer's path; a MeshCombiner's "Combined" mesh is merged
// from its parts (part colours baked in) and merged again whenever its parts change.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/ShaderProgram.h"

namespace wm {

class Camera;
class Frustum;
class MeshCombiner;
class MeshRenderer;

class MeshBatch {
public:
    MeshBatch() = default;
    ~MeshBatch();
    MeshBatch(const MeshBatch&) = delete;
    MeshBatch& operator=(const MeshBatch&) = delete;

    bool Init(std::string& error);
    // Draws a triangle and a shadow blob once in the frame's states, into the bound framebuffer,
    // so a software GL builds their shaders now and not in the first frame that shows a street.
    void Warm();
    // Draws what the camera's culling mask lets through, into the bound framebuffer.
    void Draw(const Camera& camera, const glm::mat4& viewProjection, const SceneLighting& lighting);

    // Of the last Draw: instanced calls for meshes, instances and their triangles drawn.
    int drawCalls() const { return drawCalls_; }
    int instancesDrawn() const { return instances_; }
    int trianglesDrawn() const { return triangles_; }
    // Of the parts a combined mesh is merged from: changes whenever the merged mesh would.
    static std::size_t PartsSignature(const MeshCombiner& combiner);

private:
    struct Group {
        GpuMesh* mesh = nullptr;
        std::vector<MeshInstance> instances;
        std::vector<float> depths;  // of each instance's centre, in clip space: larger is farther
        float nearest = 0.0f;       // the least of depths
        bool used = false;
    };
    // Standing groups nearest first, each one's instances nearest first, then the flat ones in
    // the order they came: what is drawn first hides more of what comes after it, whose hidden
    // pixels the rasteriser then rejects before shading.
    void Order();
    struct Combined {
        Ref<MeshCombiner> combiner;
        std::size_t signature = 0;  // of the parts the mesh was merged from
        std::unique_ptr<GpuMesh> mesh;
    };
    GpuMesh* MeshFor(const MeshRenderer& renderer);
    GpuMesh* CombinedFor(const MeshRenderer& renderer);
    void Collect(const Camera& camera, const glm::mat4& viewProjection, const SceneLighting& lighting);
    static bool InView(const Frustum& frustum, const GpuMesh& mesh, const glm::mat4& model);
    void AddBlob(const GpuMesh& mesh, const glm::mat4& model, const SceneLighting& lighting);
    void DrawBlobs(const glm::mat4& viewProjection, const SceneLighting& lighting);
    // The mesh shader with the frame's camera and light, and the states meshes are drawn in; the
    // warm-up draws in exactly these, so what it builds is what the first frame needs.
    void BeginMeshes(const glm::mat4& viewProjection, const SceneLighting& lighting);
    void EndMeshes();
    struct Blob {
        glm::vec3 centre;  // on the ground: x, height, z
        glm::vec2 radii;   // along x and z
    };
    void AddPool(const MeshRenderer& renderer, const glm::mat4& model, const SceneLighting& lighting);
    void DrawPools(const glm::mat4& viewProjection, const SceneLighting& lighting);
    void DrawDiscs(const std::vector<Blob>& discs, const glm::mat4& viewProjection, float strength,
                   const glm::vec3& color, bool add);

    ShaderProgram meshShader_, blobShader_;
    int uViewProjection_ = -1, uToLight_ = -1, uLightColor_ = -1, uSky_ = -1, uGround_ = -1;
    int uBlobViewProjection_ = -1, uBlobStrength_ = -1, uBlobColor_ = -1, uGlow_ = -1;
    std::unordered_map<std::string, std::unique_ptr<GpuMesh>> meshes_;  // null: a missing resource
    std::unordered_map<const MeshCombiner*, Combined> combined_;
    std::unordered_map<std::string, Group> groups_;  // by mesh path + "|" + material name
    std::vector<Group*> order_;
    std::vector<std::pair<float, MeshInstance>> sorting_;
    std::string key_;
    std::vector<Blob> blobs_;
    std::vector<Blob> pools_;  // lamplight on the ground at night
    unsigned blobVao_ = 0, blobOutline_ = 0, blobInstances_ = 0;
    std::size_t blobCapacity_ = 0;
    int drawCalls_ = 0, instances_ = 0, triangles_ = 0;
    std::uint64_t draws_ = 0;
};

}  // namespace wm
