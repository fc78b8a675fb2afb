// GpuMesh: vertex layout (position, normal, colour, glow; then per instance a matrix and a colour).
#include "engine/render/GpuMesh.h"

#include "engine/render/GlApi.h"

#include "engine/render/Mesh.h"

namespace wm {

// Uploads the mesh once and records its whole vertex layout in a vertex array object, so that Draw
// only has to bind that object, stream the instances and issue one call. Attributes 0, 1, 2 and 8
// read the fixed vertex buffer, 3 to 7 the instance buffer, which gets its storage at the first
// Draw. Construction, drawing and destruction all need the GL context current.
GpuMesh::GpuMesh(const Mesh& mesh) : indexCount_(int(mesh.indices.size())) {
    boundsMin_ = mesh.boundsMin();
    boundsMax_ = mesh.boundsMax();
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(MeshVertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    auto stride = GLsizei(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, glow)));
    glGenBuffers(1, &indices_);
    // The vertex array object remembers this binding, so it must be made while vao_ is bound; Draw
    // relies on it and never binds the indices again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &instances_);
    // Each attribute pointer keeps the array buffer bound when it is set, so the instance buffer
    // must be bound before the pointers below.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    auto istride = GLsizei(sizeof(MeshInstance));
    // A matrix attribute takes four locations, one per column: column 2 goes to location 5 at byte
    // 32. This counts on model being the first member of MeshInstance. A divisor of 1 advances
    // once per instance instead of per vertex.
    for (int column = 0; column < 4; ++column) {
        GLuint location = GLuint(3 + column);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, istride,
                              reinterpret_cast<void*>(sizeof(glm::vec4) * std::size_t(column)));
        glVertexAttribDivisor(location, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, istride, reinterpret_cast<void*>(offsetof(MeshInstance, color)));
    glVertexAttribDivisor(7, 1);
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &instances_);
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::Draw(const std::vector<MeshInstance>& instances) {
    if (instances.empty() || indexCount_ == 0) return;
    glBindVertexArray(vao_);
    // The vertex array object does not bring back the array buffer binding, which the uploads
    // below write through.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    GLsizeiptr bytes = GLsizeiptr(instances.size() * sizeof(MeshInstance));
    if (instances.size() > instanceCapacity_) {
        // Doubling keeps a slowly growing count from reallocating every frame: 10 instances
        // reserve 20, and the next growth comes at 21, to 42. The buffer keeps its name, so the
        // recorded attribute pointers stay valid.
        instanceCapacity_ = instances.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity_ * sizeof(MeshInstance)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, GLsizei(instances.size()));
    glBindVertexArray(0);
}

}  // namespace wm
