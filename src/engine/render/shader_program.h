#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

namespace curbside {

// A linked vertex and fragment shader. Needs a current GL context from construction to destruction; a compile or
// link failure throws std::runtime_error with the driver's message.
class ShaderProgram {
 public:
  ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void use() const;
  // Ties the program's uniform block of that name to a buffer binding point; a missing block is ignored.
  void bindBlock(const char* name, unsigned binding) const;
  // Uniforms by name; a name the linker dropped is ignored, as GL does.
  void set(const char* name, const glm::mat4& value) const;
  void set(const char* name, const glm::mat3& value) const;
  void set(const char* name, const glm::vec4& value) const;
  void set(const char* name, const glm::vec3& value) const;
  void set(const char* name, const glm::vec2& value) const;
  void set(const char* name, float value) const;
  void set(const char* name, int value) const;

 private:
  // Names hash as views, so a lookup builds no string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  // Looked up once per name: drivers search their uniform tables by string.
  int location(std::string_view name) const;

  unsigned program_ = 0;
  mutable std::unordered_map<std::string, int, NameHash, std::equal_to<>> locations_;
};

}  // namespace curbside
