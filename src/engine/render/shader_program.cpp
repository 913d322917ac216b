/*
 * Builds a GL program from two GLSL strings and sets its uniforms by name. Construction compiles
 * both stages, links them and turns a failed status into an exception carrying the driver's log.
 * Each set overload finds its uniform through location, which keeps the answers in a cache. The
 * glUniform calls write to whichever program is current, so use() has to come before set().
 */
#include "engine/render/shader_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "engine/render/gl.h"

namespace curbside {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the closing null and is 0 when there is no log; the floor of 1 keeps the
  // buffer from being empty.
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
  return log;
}

GLuint compile(GLenum stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.data();
  const auto length = static_cast<GLint>(source.size());
  // The length goes along because a string_view need not end in a null.
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // The log belongs to the shader object, so it is copied out before the delete.
    const std::string log = infoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             " shader does not compile: " + log);
  }
  return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource) {
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // Deleting an attached shader only marks it: GL frees it once the program that holds it is gone.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    const std::string log = infoLog(program_, true);
    // A constructor that throws gets no destructor call, so the program is deleted here.
    glDeleteProgram(program_);
    throw std::runtime_error("shader program does not link: " + log);
  }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

void ShaderProgram::use() const { glUseProgram(program_); }

void ShaderProgram::bindBlock(const char* name, unsigned binding) const {
  // The binding is stored in the program itself, so this works without use().
  const GLuint block = glGetUniformBlockIndex(program_, name);
  if (block != GL_INVALID_INDEX) glUniformBlockBinding(program_, block, binding);
}

int ShaderProgram::location(std::string_view name) const {
  auto found = locations_.find(name);
  if (found == locations_.end()) {
    std::string key(name);
    const int location = glGetUniformLocation(program_, key.c_str());
    // A missing name is cached as -1 like any other answer, so it costs one driver query, and
    // glUniform ignores that location.
    found = locations_.emplace(std::move(key), location).first;
  }
  return found->second;
}

void ShaderProgram::set(const char* name, const glm::mat4& value) const {
  // GL_FALSE because glm already stores matrices column by column, as GL expects.
  glUniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::set(const char* name, const glm::mat3& value) const {
  glUniformMatrix3fv(location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::set(const char* name, const glm::vec4& value) const {
  glUniform4fv(location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::set(const char* name, const glm::vec3& value) const {
  glUniform3fv(location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::set(const char* name, const glm::vec2& value) const {
  glUniform2fv(location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::set(const char* name, float value) const { glUniform1f(location(name), value); }
void ShaderProgram::set(const char* name, int value) const { glUniform1i(location(name), value); }

}  // namespace curbside
