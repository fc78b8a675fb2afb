// ParticleBatch: gathering particles (local-space emitters moved into the world) and drawing them.
#include "engine/render/ParticleBatch.h"

#include "engine/render/GlApi.h"

#include "engine/core/Node.h"
#include "engine/render/ShaderSources.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEmitter.h"

namespace wm {

// Gathers the particles of the enabled emitters the camera's mask admits into one array, then
// draws them as instances of a single quad. Init must succeed before Draw, and both, like the
// destructor, need the GL context current. The array outlives the draw, because the particle count
// is read from it.
ParticleBatch::~ParticleBatch() {
    // Stays zero until Init has built the shader, so there is nothing to delete before then.
    if (!vao_) return;
    glDeleteBuffers(1, &buffer_);
    glDeleteBuffers(1, &quad_);
    glDeleteVertexArrays(1, &vao_);
}

bool ParticleBatch::Init(std::string& error) {
    if (!shader_.Build("particle", shaders::kParticleVertex, shaders::kParticleFragment, error)) return false;
    uViewProjection_ = shader_.Uniform("uViewProjection");
    uRight_ = shader_.Uniform("uRight");
    uUp_ = shader_.Uniform("uUp");
    const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &quad_);
    glBindBuffer(GL_ARRAY_BUFFER, quad_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Attributes 1 and 2 are the two halves of a 32-byte instance, at offsets 0 and 16; divisor 1
    // advances them once per particle instead of per corner.
    for (GLuint a = 1; a <= 2; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, 2 * sizeof(glm::vec4),
                              reinterpret_cast<void*>(std::size_t(a - 1) * sizeof(glm::vec4)));
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    return true;
}

void ParticleBatch::Draw(const Camera& camera, const glm::mat4& viewProjection) {
    instances_.clear();
    for (const ParticleEmitter* emitter : ParticleEmitter::all()) {
        // Masking with 31 keeps the shift within the 32 mask bits; layer 3 tests bit value 8.
        if (!emitter->IsActiveAndEnabled() || !(camera.cullingMask & (1u << (emitter->node()->layer() & 31)))) continue;
        bool local = emitter->simulationSpace == ParticleEmitter::SimulationSpace::Local;
        const glm::mat4& toWorld = emitter->node()->localToWorld();
        for (const Particle& p : emitter->particles()) {
            // Only the position goes through the node's transform; the size is passed on unscaled.
            glm::vec3 at = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.0f)) : p.position;
            instances_.push_back({at, p.size});
            instances_.push_back(p.color);
        }
    }
    if (instances_.empty()) return;
    const Node* eye = camera.node();
    shader_.Use();
    shader_.Set(uViewProjection_, viewProjection);
    shader_.Set(uRight_, eye->right());
    shader_.Set(uUp_, eye->up());
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Capacity counts vec4s, two per particle: 300 particles need 600 and reserve 1200, so the
    // buffer is next reallocated above 600 particles.
    if (instances_.size() > capacity_) {
        capacity_ = instances_.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_ * sizeof(glm::vec4)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(instances_.size() * sizeof(glm::vec4)), instances_.data());
    glEnable(GL_DEPTH_TEST);
    // Particles are still hidden by nearer solid surfaces but write no depth, so overlapping ones
    // blend, in gathering order, instead of cutting each other out.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, GLsizei(instances_.size() / 2));
    glDisable(GL_BLEND);
    // Depth writes must come back on, or later meshes and depth clears would leave the depth
    // buffer unchanged.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace wm
