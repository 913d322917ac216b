#include "engine/render/mesh_data.h"

namespace curbside {

void MeshWriter::beginPart(glm::vec4 fallbackColour) {
  const auto first = static_cast<std::uint32_t>(mesh_.indices.size());
  mesh_.parts.push_back({first, 0, fallbackColour});
}

std::uint32_t MeshWriter::vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
  mesh_.vertices.push_back({position, normal, uv});
  return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void MeshWriter::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  mesh_.parts.back().indexCount += 3;
}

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
