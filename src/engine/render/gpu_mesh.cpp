/*
 * Puts a mesh's vertices and indices into static buffers under one vertex array, then draws ranges
 * of its index buffer instanced. The constructor records the per-vertex attributes at locations 0
 * to 2; the per-instance ones are set anew at each draw from an InstanceStream, which must have
 * been filled by then. Which parts are closed is worked out once, on the CPU, while the mesh data
 * is at hand.
 */
#include "engine/render/gpu_mesh.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/render/draw_batches.h"
#include "engine/render/gl.h"
#include "engine/render/instance_stream.h"

namespace curbside {

namespace {
void attribute(GLuint index, GLint size, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offset));  // NOLINT: GL takes buffer offsets as pointers
}

// An index position turned into bytes: a part starting at index 36 begins at byte 144.
const void* byteOffset(std::uint32_t firstIndex) {
  return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(firstIndex) * sizeof(std::uint32_t));  // NOLINT
}
}  // namespace

GpuMesh::GpuMesh(const MeshData& mesh) : indexCount_(static_cast<unsigned>(mesh.indices.size())), parts_(mesh.parts) {
  for (MeshPart& part : parts_) part.closed = isClosedSurface(mesh, part);
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  // The vertex array remembers its element buffer, so this binding has to be made while the array
  // is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  attribute(0, 3, offsetof(MeshVertex, position));
  attribute(1, 3, offsetof(MeshVertex, normal));
  attribute(2, 2, offsetof(MeshVertex, uv));
  glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

// A part number past the list throws through at(), here and in drawInstances().
bool GpuMesh::closed(std::uint32_t part) const {
  if (part != kWholeMesh) return parts_.at(part).closed;
  return std::all_of(parts_.begin(), parts_.end(), [](const MeshPart& each) { return each.closed; });
}

std::size_t GpuMesh::drawInstances(std::uint32_t part, const InstanceStream& instances, std::uint32_t first,
                                   std::uint32_t count) const {
  glBindVertexArray(vertexArray_);
  // Has to follow the bind above, since the attribute pointers it sets are stored in the bound
  // vertex array.
  instances.point(first);
  const MeshPart whole{0, indexCount_};
  const MeshPart& range = part == kWholeMesh ? whole : parts_.at(part);
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                          byteOffset(range.firstIndex), static_cast<GLsizei>(count));
  return static_cast<std::size_t>(range.indexCount / 3) * count;
}

}  // namespace curbside
