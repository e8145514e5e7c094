/*
 * Compiles a vertex and a fragment shader, links them and wraps the result in an object that
 * deletes the program with itself. A step that fails hands the driver's log back through the error
 * string and frees the GL objects made so far. Uniform locations are asked of GL on first use and
 * kept in a map.
 */
#include "platform/desktop/ShaderProgram.h"

#include <array>
#include <vector>

namespace platform {

namespace {

// GL's length counts the closing zero and is 0 when there is no log; the buffer then still has one
// zeroed char, so the result is an empty string.
std::string shaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log.data();
}

std::string programLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    glGetProgramInfoLog(program, length, nullptr, log.data());
    return log.data();
}

GLuint compile(GLenum kind, const char* defines, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    // GL joins the pieces in order, so the defines stand before the #if lines that test them. Null
    // lengths mean that each piece ends at its zero.
    const std::array<const char*, 3> parts{gl::kShaderPreamble, defines, source};
    glShaderSource(shader, static_cast<GLsizei>(parts.size()), parts.data(), nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = shaderLog(shader);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::build(const char* name, const char* vertexSource,
                                                    const char* fragmentSource, std::string& error,
                                                    const char* defines) {
    std::string log;
    GLuint vs = compile(GL_VERTEX_SHADER, defines, vertexSource, log);
    if (!vs) {
        error = std::string("the ") + name + " vertex shader does not compile: " + log;
        return nullptr;
    }
    GLuint fs = compile(GL_FRAGMENT_SHADER, defines, fragmentSource, log);
    if (!fs) {
        glDeleteShader(vs);
        error = std::string("the ") + name + " fragment shader does not compile: " + log;
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion and goes with the program, so neither path
    // below has to free it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string("the ") + name + " shaders do not link: " + programLog(program);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(id_); }

GLint ShaderProgram::uniform(const char* name) {
    auto it = uniforms_.find(std::string_view(name));
    // A −1 is stored too, so a dropped uniform is not asked for again.
    if (it == uniforms_.end()) it = uniforms_.emplace(name, glGetUniformLocation(id_, name)).first;
    return it->second;
}

} // namespace platform
