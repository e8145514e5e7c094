#pragma once
// A linked GLSL program with its uniform locations looked up once.

#include "platform/desktop/GlApi.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

class ShaderProgram {
public:
    /// Compiles and links a vertex and a fragment shader on the current context, each after
    /// gl::kShaderPreamble and `defines` (lines that pick a variant); nullptr with the compiler's
    /// log in `error` when either fails.
    [[nodiscard]] static std::unique_ptr<ShaderProgram> build(const char* name, const char* vertexSource,
                                                              const char* fragmentSource, std::string& error,
                                                              const char* defines = "");
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Makes this the program that draws.
    void use() const { glUseProgram(id_); }
    /// A uniform's location (−1 when the linker dropped it); looked up once per name.
    [[nodiscard]] GLint uniform(const char* name);
    [[nodiscard]] GLuint id() const { return id_; }

private:
    explicit ShaderProgram(GLuint id) : id_(id) {}

    GLuint id_;
    std::map<std::string, GLint, std::less<>> uniforms_;
};

} // namespace platform
