#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace curbside {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;  // unit length, pointing out of the shape
  glm::vec2 uv;
};

// A run of triangles drawn with one material: the renderer's material `index` of the same number. A part past the
// renderer's list of materials is drawn in `fallbackColour` (a vehicle's lamps and trim when data names only its
// paint and glass).
struct MeshPart {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  glm::vec4 fallbackColour{1.f};
  // Every edge is shared with a triangle wound the other way and the surface encloses its volume facing out: from
  // outside, its back faces are always hidden behind its front faces, so they need not be drawn.
  bool closed = false;
};

// Triangles on the CPU, ready for upload. Indices are into `vertices`, three per triangle.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<MeshPart> parts;
};

// Whether the part's triangles make closed surfaces wound to face outward (see MeshPart::closed). Corners are
// matched by position, since faces with their own normals and texture coordinates do not share vertices.
bool isClosedSurface(const MeshData& mesh, const MeshPart& part);

// Appends geometry to a mesh, one part at a time: begin a part, add faces, and the part's index range follows.
class MeshWriter {
 public:
  explicit MeshWriter(MeshData& mesh) : mesh_(mesh) {}

  void beginPart(glm::vec4 fallbackColour = glm::vec4(1.f));
  // A flat quad of corners in order around its face; the normal is taken from the winding (a, b, c).
  void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d);
  // An axis-aligned box, each face a quad with its own normal and a whole texture.
  void box(glm::vec3 min, glm::vec3 max);
  // A vertex with its own normal, returning its index for triangle().
  std::uint32_t vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv);
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

 private:
  MeshData& mesh_;
};

}  // namespace curbside
