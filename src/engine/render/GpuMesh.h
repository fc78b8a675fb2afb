// GpuMesh: a Mesh uploaded once into GL buffers, drawn many times in one instanced call; each
// instance brings its model matrix and colour through a buffer streamed every frame.
#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

namespace wm {

struct Mesh;

struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};  // material colour
};

class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Streams the instances and draws them all in one call, with the bound program.
    void Draw(const std::vector<MeshInstance>& instances);

    int triangles() const { return indexCount_ / 3; }
    glm::vec3 boundsMin() const { return boundsMin_; }
    glm::vec3 boundsMax() const { return boundsMax_; }

private:
    unsigned vao_ = 0, vertices_ = 0, indices_ = 0, instances_ = 0;
    int indexCount_ = 0;
    std::size_t instanceCapacity_ = 0;
    glm::vec3 boundsMin_{0.0f}, boundsMax_{0.0f};
};

}  // namespace wm
