// ShaderProgram: compile, link and uniform upload.
#include "engine/render/ShaderProgram.h"

#include "engine/render/GlApi.h"

#include <glm/gtc/type_ptr.hpp>

namespace wm {
namespace {

// Turns a pair of GLSL bodies into one linked GL program and passes uniform values to it. Build
// compiles both stages behind the version header, links them, and stops at the first failing step
// with a message that names the shader and the stage. The Set overloads write to whichever program
// is current, so Use must come before them, while Uniform asks this program whether or not it is
// current. The GL calls, the destructor's included, need a current context.
GLuint Compile(GLenum stage, std::string_view body, std::string& log) {
    std::string source(ShaderProgram::VersionHeader());
    source += body;
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetShaderInfoLog(shader, sizeof buffer, nullptr, buffer);
        log = buffer;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// The same bodies compile as GLSL 3.30 on the desktop and as GLSL ES 3.00 for WebGL 2.
std::string_view ShaderProgram::VersionHeader() {
#ifdef __EMSCRIPTEN__
    // The version directive has to open the source, which is why Compile puts this text before the
    // body. GLSL ES gives fragment shaders no default float precision, so the second line supplies
    // one.
    return "#version 300 es\nprecision highp float;\n";
#else
    return "#version 330 core\nprecision highp float;\n";
#endif
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
                          std::string& error) {
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexBody, log);
    if (!vs) {
        error = std::string(name) + " vertex shader: " + log;
        return false;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentBody, log);
    if (!fs) {
        glDeleteShader(vs);
        error = std::string(name) + " fragment shader: " + log;
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // The shaders are still attached, so GL only flags them for deletion here and frees them
    // together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetProgramInfoLog(program_, sizeof buffer, nullptr, buffer);
        error = std::string(name) + " link: " + buffer;
        return false;
    }
    return true;
}

void ShaderProgram::Use() const { glUseProgram(program_); }
int ShaderProgram::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
void ShaderProgram::Set(int l, float v) const { glUniform1f(l, v); }
void ShaderProgram::Set(int l, int v) const { glUniform1i(l, v); }
void ShaderProgram::Set(int l, const glm::vec2& v) const { glUniform2fv(l, 1, glm::value_ptr(v)); }
void ShaderProgram::Set(int l, const glm::vec3& v) const { glUniform3fv(l, 1, glm::value_ptr(v)); }
void ShaderProgram::Set(int l, const glm::vec4& v) const { glUniform4fv(l, 1, glm::value_ptr(v)); }
// GL_FALSE means no transpose: glm stores matrices column by column, the order GL expects.
void ShaderProgram::Set(int l, const glm::mat4& v) const { glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(v)); }

}  // namespace wm
