/*
 * Feeds per-instance data to instanced draws from a single buffer. upload() fills it, and point()
 * then aims attributes 3 to 13 of the bound vertex array at a chosen first instance. Since that
 * start is folded into the pointers, a draw can begin anywhere in the buffer without a
 * base-instance call.
 */
#include "engine/render/instance_stream.h"

#include <cstddef>
#include <cstdint>

#include "engine/render/gl.h"

namespace curbside {

namespace {

constexpr GLuint kModelLocation = 3;   // four columns: 3 to 6
constexpr GLuint kNormalLocation = 7;  // three columns: 7 to 9
constexpr GLuint kColourLocation = 10;
constexpr GLuint kUvOffsetLocation = 11;
constexpr GLuint kSurfaceLocation = 12;
constexpr GLuint kEmissiveLocation = 13;

void instanceAttribute(GLuint location, GLint size, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                        reinterpret_cast<const void*>(offset));  // NOLINT: GL takes buffer offsets as pointers
  // Steps once per instance rather than once per vertex, so all the vertices of a copy read the
  // same record.
  glVertexAttribDivisor(location, 1);
}

}  // namespace

InstanceStream::InstanceStream() { glGenBuffers(1, &buffer_); }

InstanceStream::~InstanceStream() { glDeleteBuffers(1, &buffer_); }

void InstanceStream::upload(const std::vector<InstanceData>& instances) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)), instances.data(),
               GL_STREAM_DRAW);
}

void InstanceStream::point(std::uint32_t first) const {
  // Each attribute pointer captures the buffer bound at the moment it is set, so this comes first.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const std::size_t base = static_cast<std::size_t>(first) * sizeof(InstanceData);
  // A matrix takes one location per column: column 2 goes to location 5, 32 bytes past the
  // matrix's start.
  for (GLuint column = 0; column < 4; ++column) {
    instanceAttribute(kModelLocation + column, 4, base + offsetof(InstanceData, model) + column * sizeof(glm::vec4));
  }
  for (GLuint column = 0; column < 3; ++column) {
    instanceAttribute(kNormalLocation + column, 3,
                      base + offsetof(InstanceData, normalMatrix) + column * sizeof(glm::vec3));
  }
  instanceAttribute(kColourLocation, 4, base + offsetof(InstanceData, colour));
  instanceAttribute(kUvOffsetLocation, 2, base + offsetof(InstanceData, uvOffset));
  instanceAttribute(kSurfaceLocation, 2, base + offsetof(InstanceData, surface));
  instanceAttribute(kEmissiveLocation, 3, base + offsetof(InstanceData, emissive));
}

}  // namespace curbside
