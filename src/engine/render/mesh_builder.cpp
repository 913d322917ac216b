/*
 * Generates the procedural meshes through a MeshWriter. buildMesh() picks the shape: the box and
 * plane come from the writer's own helpers, the round ones are put together from disc(),
 * roundSide() and sphere(), and the vehicle body is left to writeVehicleBody(). The round helpers
 * step around the y axis through aroundY() and repeat the first position at the end, so that a
 * texture wrapped around a side or sphere reaches 1 at the seam. roundSegmentsFor() tells how many
 * steps a size on screen calls for.
 */
#include "engine/render/mesh_builder.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/vehicle_body_mesh.h"

namespace curbside {

namespace {

constexpr float kHalf = 0.5f;

glm::vec3 aroundY(float turn, float radius, float y) {
  const float angle = turn * glm::two_pi<float>();
  return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

// A flat disc at height y facing up or down.
void disc(MeshWriter& out, float y, float radius, bool facingUp, int segments) {
  const glm::vec3 normal(0.f, facingUp ? 1.f : -1.f, 0.f);
  const std::uint32_t centre = out.vertex({0.f, y, 0.f}, normal, {0.5f, 0.5f});
  std::uint32_t previous = 0;
  for (int i = 0; i <= segments; ++i) {
    const glm::vec3 rim = aroundY(static_cast<float>(i) / static_cast<float>(segments), radius, y);
    const std::uint32_t current = out.vertex(rim, normal, glm::vec2(rim.x, rim.z) / (2.f * radius) + 0.5f);
    // The rim runs counter-clockwise seen from above; the downward disc swaps two corners so that
    // its front faces down.
    if (i > 0) facingUp ? out.triangle(centre, previous, current) : out.triangle(centre, current, previous);
    previous = current;
  }
}

// The side of a cylinder (equal radii) or cone (top radius 0), with normals leaning by the side's slope.
void roundSide(MeshWriter& out, float bottomRadius, float topRadius, int segments) {
  // How far the normal rises per unit outward, over a height of 1: 0 for the cylinder, 0.5 for a
  // cone narrowing from 0.5 to 0.
  const float slope = (bottomRadius - topRadius) / (2.f * kHalf);
  std::uint32_t previousBottom = 0;
  std::uint32_t previousTop = 0;
  for (int i = 0; i <= segments; ++i) {
    const float turn = static_cast<float>(i) / static_cast<float>(segments);
    const glm::vec3 outward = aroundY(turn, 1.f, 0.f);
    const glm::vec3 normal = glm::normalize(outward + glm::vec3(0.f, slope, 0.f));
    const std::uint32_t bottom = out.vertex(aroundY(turn, bottomRadius, -kHalf), normal, {turn, 1.f});
    const std::uint32_t top = out.vertex(aroundY(turn, topRadius, kHalf), normal, {turn, 0.f});
    if (i > 0) {
      out.triangle(previousBottom, bottom, top);
      // On a cone this triangle has no area, both top vertices being at the tip.
      out.triangle(previousBottom, top, previousTop);
    }
    previousBottom = bottom;
    previousTop = top;
  }
}

// Rows of vertices go from the top pole to the bottom one: 32 segments make 17 rows of 33
// vertices, with 16 bands of triangles between them.
void sphere(MeshWriter& out, int segments) {
  const int rings = segments / 2;
  std::vector<std::uint32_t> previousRing;
  for (int ring = 0; ring <= rings; ++ring) {
    const float v = static_cast<float>(ring) / static_cast<float>(rings);
    const float polar = v * glm::pi<float>();
    std::vector<std::uint32_t> currentRing;
    for (int i = 0; i <= segments; ++i) {
      const float turn = static_cast<float>(i) / static_cast<float>(segments);
      // Already of unit length, since the sine and cosine of one angle are its radius and height,
      // so halving it gives the position.
      const glm::vec3 normal = aroundY(turn, std::sin(polar), std::cos(polar));
      currentRing.push_back(out.vertex(normal * kHalf, normal, {turn, v}));
    }
    for (std::size_t i = 1; !previousRing.empty() && i < currentRing.size(); ++i) {
      out.triangle(previousRing[i - 1], currentRing[i - 1], currentRing[i]);
      out.triangle(previousRing[i - 1], currentRing[i], previousRing[i]);
    }
    previousRing = std::move(currentRing);
  }
}

}  // namespace

bool isRound(MeshKind kind) { return kind == MeshKind::Cylinder || kind == MeshKind::Cone || kind == MeshKind::Sphere; }

int roundSegmentsFor(float pixelRadius) {
  constexpr float kMostPixelsAstray = 0.5f;
  int chosen = kRoundDetails[0];
  for (int segments : kRoundDetails) {
    // The details run from fine to coarse and the last that passes wins. For a radius of 20
    // pixels, 16 segments stray 0.38 and 8 stray 1.52, so 16 is chosen; when none passes, the
    // finest stays.
    if (pixelRadius * (1.f - std::cos(glm::pi<float>() / static_cast<float>(segments))) <= kMostPixelsAstray) {
      chosen = segments;
    }
  }
  return chosen;
}

MeshData buildMesh(MeshKind kind, int segments) {
  MeshData mesh;
  MeshWriter out(mesh);
  // Returns before the single part below is opened, which would otherwise stand empty ahead of the
  // body's own parts and shift their material numbers.
  if (kind == MeshKind::VehicleBody) {
    writeVehicleBody(out);
    return mesh;
  }
  out.beginPart();
  switch (kind) {
    case MeshKind::Box:
      out.box(glm::vec3(-kHalf), glm::vec3(kHalf));
      break;
    case MeshKind::Plane:
      // Wound so that the normal quad() derives points up.
      out.quad({-kHalf, 0.f, kHalf}, {kHalf, 0.f, kHalf}, {kHalf, 0.f, -kHalf}, {-kHalf, 0.f, -kHalf});
      break;
    case MeshKind::Cylinder:
      roundSide(out, kHalf, kHalf, segments);
      disc(out, kHalf, kHalf, true, segments);
      disc(out, -kHalf, kHalf, false, segments);
      break;
    case MeshKind::Cone:
      roundSide(out, kHalf, 0.f, segments);
      disc(out, -kHalf, kHalf, false, segments);
      break;
    case MeshKind::Sphere:
      sphere(out, segments);
      break;
    case MeshKind::VehicleBody:
      break;
  }
  return mesh;
}

}  // namespace curbside
