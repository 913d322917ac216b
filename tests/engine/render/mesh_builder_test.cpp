/*
 * Checks the geometry that buildMesh generates, without drawing it. Two parameterised tests hold
 * each kind listed in kKinds to the same rules on bounds, normals, indices, parts and winding. The
 * rest cover what is particular to some kinds: how many segments a round shape gets for its size
 * in pixels, how the plane is textured, and how the vehicle body is divided into parts.
 */
#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/vehicle_body_mesh.h"

namespace curbside {
namespace {

// A kind is covered by the EveryMesh tests only if it is listed here.
constexpr MeshKind kKinds[] = {MeshKind::Box,  MeshKind::Plane,  MeshKind::Cylinder,
                               MeshKind::Cone, MeshKind::Sphere, MeshKind::VehicleBody};

class EveryMesh : public ::testing::TestWithParam<MeshKind> {};

TEST_P(EveryMesh, FitsTheUnitBoxWithPartsThatCoverEveryTriangle) {
  const MeshData mesh = buildMesh(GetParam());
  ASSERT_FALSE(mesh.indices.empty());
  EXPECT_EQ(mesh.indices.size() % 3, 0u);
  for (const MeshVertex& v : mesh.vertices) {
    EXPECT_LE(glm::max(glm::abs(v.position.x), glm::max(glm::abs(v.position.y), glm::abs(v.position.z))), 0.5f + 1e-5f);
    EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
  }
  for (std::uint32_t index : mesh.indices) EXPECT_LT(index, mesh.vertices.size());
  // The index at which the next part must start. Parts have to follow each other from 0 without
  // gap or overlap, and the last must end at the end of the index list, so each triangle belongs
  // to exactly one part.
  std::uint32_t next = 0;
  for (const MeshPart& part : mesh.parts) {
    EXPECT_EQ(part.firstIndex, next);
    EXPECT_GT(part.indexCount, 0u);
    next += part.indexCount;
  }
  EXPECT_EQ(next, mesh.indices.size());
}

// Each triangle is wound so that its face normal agrees with its vertices' normals: lighting and any later face
// culling see the outside of the shape.
TEST_P(EveryMesh, WindsEveryTriangleToFaceOutward) {
  const MeshData mesh = buildMesh(GetParam());
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const MeshVertex& a = mesh.vertices[mesh.indices[i]];
    const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
    const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // A triangle with no area has no face direction, so its dot product would be about zero and
    // fail the check below.
    if (glm::length(face) < 1e-6f) continue;  // the points at the poles of the sphere
    EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.f) << "triangle " << i / 3;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryMesh, ::testing::ValuesIn(kKinds));

struct DetailCase {
  float pixelRadius;
  int segments;
};

class RoundDetail : public ::testing::TestWithParam<DetailCase> {};

// A cone far off in the lot is a few pixels wide: eight straight sides stay within half a pixel of its circle there,
// while a wheel filling the screen keeps all 32.
TEST_P(RoundDetail, TakesTheFewestSegmentsThatStayWithinHalfAPixel) {
  const int segments = roundSegmentsFor(GetParam().pixelRadius);
  EXPECT_EQ(segments, GetParam().segments);
  // The gap between a circle and the middle of a straight side is r * (1 - cos(pi / n)). With 8
  // sides, a radius of 6.5 gives 0.495 pixels and 6.7 gives 0.51, hence the step to 16; with 16
  // sides, 25 gives 0.48 and 27 gives 0.52. The finest count is exempt because nothing finer
  // follows: at 600 pixels, 32 sides miss by about 2.9.
  if (segments != kRoundSegments) {
    EXPECT_LE(GetParam().pixelRadius * (1.f - std::cos(glm::pi<float>() / static_cast<float>(segments))), 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RoundDetail,
                         ::testing::Values(DetailCase{0.5f, 8}, DetailCase{6.5f, 8}, DetailCase{6.7f, 16},
                                           DetailCase{25.f, 16}, DetailCase{27.f, 32}, DetailCase{600.f, 32}));

TEST(RoundDetail, ACoarserRoundShapeIsTheSameShapeInFewerClosedSteps) {
  for (MeshKind kind : {MeshKind::Cylinder, MeshKind::Cone, MeshKind::Sphere}) {
    const MeshData fine = buildMesh(kind), coarse = buildMesh(kind, 8);
    EXPECT_LT(coarse.indices.size() * 3, fine.indices.size()) << static_cast<int>(kind);
    EXPECT_TRUE(isClosedSurface(coarse, coarse.parts[0])) << static_cast<int>(kind);
    // The greatest distance from the vertical axis. It must still be 0.5 with 8 segments: the
    // corners stay on the full circle and only the sides between them cut inside it.
    float widest = 0.f;
    for (const MeshVertex& v : coarse.vertices)
      widest = std::max(widest, glm::length(glm::vec2(v.position.x, v.position.z)));
    EXPECT_NEAR(widest, 0.5f, 1e-5f) << static_cast<int>(kind);
  }
  EXPECT_FALSE(isRound(MeshKind::Box));
  EXPECT_EQ(buildMesh(MeshKind::Box, 8).indices, buildMesh(MeshKind::Box).indices);
}

TEST(PlaneMesh, FacesUpWithTheTopOfItsTextureTowardForward) {
  const MeshData mesh = buildMesh(MeshKind::Plane);
  for (const MeshVertex& v : mesh.vertices) {
    EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
    EXPECT_EQ(v.position.y, 0.f);
    EXPECT_FLOAT_EQ(v.uv.y, v.position.z > 0.f ? 0.f : 1.f);  // v = 0, the picture's top row, at +z
    EXPECT_FLOAT_EQ(v.uv.x, v.position.x > 0.f ? 1.f : 0.f);
  }
}

TEST(VehicleBodyMesh, HasAPartPerMaterialWithLampsThatStandOutWithoutMaterials) {
  const MeshData mesh = buildMesh(MeshKind::VehicleBody);
  // Count doubles as the number of parts, and the enum values index the list below, so a wrong
  // size has to stop the test here.
  ASSERT_EQ(mesh.parts.size(), static_cast<std::size_t>(VehicleBodyPart::Count));
  const glm::vec4 head = mesh.parts[static_cast<std::size_t>(VehicleBodyPart::HeadLamps)].fallbackColour;
  const glm::vec4 tail = mesh.parts[static_cast<std::size_t>(VehicleBodyPart::TailLamps)].fallbackColour;
  EXPECT_GT(head.g, 0.8f);
  EXPECT_LT(tail.g, 0.2f);
  // Head lamps at the nose (+z), tail lamps at the back.
  const auto meanZ = [&](VehicleBodyPart which) {
    const MeshPart& part = mesh.parts[static_cast<std::size_t>(which)];
    float sum = 0.f;
    // Averages over indices rather than vertices, so a vertex shared by several triangles counts
    // once for each use.
    for (std::uint32_t i = 0; i < part.indexCount; ++i)
      sum += mesh.vertices[mesh.indices[part.firstIndex + i]].position.z;
    return sum / static_cast<float>(part.indexCount);
  };
  EXPECT_GT(meanZ(VehicleBodyPart::HeadLamps), 0.4f);
  EXPECT_LT(meanZ(VehicleBodyPart::TailLamps), -0.4f);
}

}  // namespace
}  // namespace curbside
