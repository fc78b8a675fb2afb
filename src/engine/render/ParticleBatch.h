// ParticleBatch: every live emitter's particles as soft camera-facing discs, one instanced call.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/ShaderProgram.h"

namespace wm {

class Camera;

class ParticleBatch {
public:
    ParticleBatch() = default;
    ~ParticleBatch();
    ParticleBatch(const ParticleBatch&) = delete;
    ParticleBatch& operator=(const ParticleBatch&) = delete;

    bool Init(std::string& error);
    void Draw(const Camera& camera, const glm::mat4& viewProjection);
    int particlesDrawn() const { return int(instances_.size() / 2); }

private:
    ShaderProgram shader_;
    int uViewProjection_ = -1, uRight_ = -1, uUp_ = -1;
    unsigned vao_ = 0, quad_ = 0, buffer_ = 0;
    std::size_t capacity_ = 0;
    std::vector<glm::vec4> instances_;  // pairs: position + size, colour
};

}  // namespace wm
