// ShaderProgram: a linked GL program built from GLSL bodies written within what both GLSL 3.30
// core and GLSL ES 3.00 accept; the version line (and the ES precision line) is added here.
#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace wm {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; false with the compiler's log in `error` (names the shader).
    bool Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody, std::string& error);
    void Use() const;
    unsigned id() const { return program_; }

    // -1 for a uniform the compiler dropped; setting it is then a no-op, as in GL.
    int Uniform(const char* name) const;
    void Set(int location, float v) const;
    void Set(int location, int v) const;
    void Set(int location, const glm::vec2& v) const;
    void Set(int location, const glm::vec3& v) const;
    void Set(int location, const glm::vec4& v) const;
    void Set(int location, const glm::mat4& v) const;

    // Prepended to every body: desktop GL 3.3 core here; a web build would use "#version 300 es".
    static std::string_view VersionHeader();

private:
    unsigned program_ = 0;
};

}  // namespace wm
