/*
 * Appends triangles to a mesh part by part, and tests whether a part forms closed surfaces. In
 * MeshWriter, vertex() hands out the indices that triangle() takes, and quad() and box() build on
 * these two. Triangles extend the part opened last, so beginPart() has to come before the first
 * face. isClosedSurface() reads a part's index range afterwards, checking that its edges pair up
 * and that it is wound outward.
 */
#include "engine/render/mesh_data.h"

#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace curbside {

namespace {

// Positions closer than this are one corner: a seam's two vertices come out of sin() and cos() a rounding apart.
constexpr float kWeldStep = 1e-5f;

using Corner = std::tuple<long, long, long>;

// Rounds to whole grid steps, which compare exactly and can serve as a map key.
Corner cornerOf(glm::vec3 p) {
  return {std::lround(p.x / kWeldStep), std::lround(p.y / kWeldStep), std::lround(p.z / kWeldStep)};
}

}  // namespace

bool isClosedSurface(const MeshData& mesh, const MeshPart& part) {
  std::map<Corner, int> corners;
  const auto cornerNumber = [&](std::uint32_t index) {
    // emplace() leaves an existing entry alone, so a position met again gets back its first
    // number.
    return corners.emplace(cornerOf(mesh.vertices[index].position), static_cast<int>(corners.size())).first->second;
  };
  std::map<std::pair<int, int>, int> edges;  // directed edge -> how many triangles run along it that way
  float volume = 0.f;                        // six times the signed volume enclosed
  for (std::uint32_t i = part.firstIndex; i + 2 < part.firstIndex + part.indexCount; i += 3) {
    const int c[3] = {cornerNumber(mesh.indices[i]), cornerNumber(mesh.indices[i + 1]),
                      cornerNumber(mesh.indices[i + 2])};
    if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0]) continue;  // a point, like the poles of a sphere
    // Triangle (0, 1, 2) counts the edges 0-1, 1-2 and 2-0; a neighbour wound consistently runs
    // along the shared edge backwards.
    for (int k = 0; k < 3; ++k) ++edges[{c[k], c[(k + 1) % 3]}];
    // Adds the signed tetrahedron between the origin and the triangle. Over a closed surface the
    // sum does not depend on where the origin lies.
    volume +=
        glm::dot(mesh.vertices[mesh.indices[i]].position,
                 glm::cross(mesh.vertices[mesh.indices[i + 1]].position, mesh.vertices[mesh.indices[i + 2]].position));
  }
  if (edges.empty()) return false;
  for (const auto& [edge, count] : edges) {
    const auto back = edges.find({edge.second, edge.first});
    // The counts must match, so an edge where two closed surfaces touch still passes, while a hole
    // or a flipped triangle fails.
    if (back == edges.end() || back->second != count) return false;
  }
  // A surface turned inside out pairs its edges just as well, but its volume comes out negative.
  return volume > 0.f;
}

void MeshWriter::beginPart(glm::vec4 fallbackColour) {
  const auto first = static_cast<std::uint32_t>(mesh_.indices.size());
  mesh_.parts.push_back({first, 0, fallbackColour});
}

std::uint32_t MeshWriter::vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
  mesh_.vertices.push_back({position, normal, uv});
  return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

// Needs a part to have been begun: back() on an empty list is undefined.
void MeshWriter::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  mesh_.parts.back().indexCount += 3;
}

// The corners a, b and c must not lie on one line, or the normal has no length to divide by. The
// quad is split along a-c.
void MeshWriter::quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
  const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
  const std::uint32_t ia = vertex(a, normal, {0.f, 0.f});
  const std::uint32_t ib = vertex(b, normal, {1.f, 0.f});
  const std::uint32_t ic = vertex(c, normal, {1.f, 1.f});
  const std::uint32_t id = vertex(d, normal, {0.f, 1.f});
  triangle(ia, ib, ic);
  triangle(ia, ic, id);
}

void MeshWriter::box(glm::vec3 min, glm::vec3 max) {
  // Each argument picks the minimum (0) or maximum (1) on its axis. The faces below list their
  // corners counter-clockwise from outside, so the derived normals point outward.
  const auto corner = [&](int x, int y, int z) {
    return glm::vec3(x ? max.x : min.x, y ? max.y : min.y, z ? max.z : min.z);
  };
  quad(corner(0, 1, 0), corner(0, 1, 1), corner(1, 1, 1), corner(1, 1, 0));  // top
  quad(corner(0, 0, 0), corner(1, 0, 0), corner(1, 0, 1), corner(0, 0, 1));  // bottom
  quad(corner(0, 0, 1), corner(1, 0, 1), corner(1, 1, 1), corner(0, 1, 1));  // front (+z)
  quad(corner(1, 0, 0), corner(0, 0, 0), corner(0, 1, 0), corner(1, 1, 0));  // back
  quad(corner(1, 0, 1), corner(1, 0, 0), corner(1, 1, 0), corner(1, 1, 1));  // right (+x)
  quad(corner(0, 0, 0), corner(0, 0, 1), corner(0, 1, 1), corner(0, 1, 0));  // left
}

}  // namespace curbside
