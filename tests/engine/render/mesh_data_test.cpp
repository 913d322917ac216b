#include "engine/render/mesh_data.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/mesh_builder.h"
#include "engine/render/vehicle_body_mesh.h"

namespace curbside {
namespace {

struct ClosedCase {
  const char* name;
  MeshKind kind;
  bool closed;
};

class ProceduralShapes : public ::testing::TestWithParam<ClosedCase> {};

// The round shapes close over seams whose two vertices differ by sin()'s rounding, and the sphere over its poles.
TEST_P(ProceduralShapes, AreClosedExceptThePlane) {
  const MeshData mesh = buildMesh(GetParam().kind);
  ASSERT_EQ(mesh.parts.size(), 1u);
  EXPECT_EQ(isClosedSurface(mesh, mesh.parts[0]), GetParam().closed);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProceduralShapes,
                         ::testing::Values(ClosedCase{"Box", MeshKind::Box, true},
                                           ClosedCase{"Plane", MeshKind::Plane, false},
                                           ClosedCase{"Cylinder", MeshKind::Cylinder, true},
                                           ClosedCase{"Cone", MeshKind::Cone, true},
                                           ClosedCase{"Sphere", MeshKind::Sphere, true}),
                         [](const auto& info) { return std::string(info.param.name); });

MeshData box() {
  MeshData mesh;
  MeshWriter out(mesh);
  out.beginPart();
  out.box(glm::vec3(-1.f), glm::vec3(1.f));
  return mesh;
}

// Drawn from outside with its back faces left out, a box with a face missing would show its inside through the
// hole, and one wound inside out would show nothing at all.
TEST(ClosedSurface, AHoleOrAnInsideOutWindingIsNotClosed) {
  MeshData holed = box();
  holed.indices.resize(holed.indices.size() - 6);
  holed.parts[0].indexCount -= 6;
  EXPECT_FALSE(isClosedSurface(holed, holed.parts[0]));

  MeshData insideOut = box();
  for (std::size_t i = 0; i < insideOut.indices.size(); i += 3)
    std::swap(insideOut.indices[i + 1], insideOut.indices[i + 2]);
  EXPECT_FALSE(isClosedSurface(insideOut, insideOut.parts[0]));

  EXPECT_TRUE(isClosedSurface(box(), box().parts[0]));
}

// Each part is judged alone: the body's paint and glass meet at the cabin, so neither is closed by itself; the
// trim and lamps are boxes.
TEST(ClosedSurface, AVehicleBodysPartsAreJudgedOneByOne) {
  const MeshData mesh = buildMesh(MeshKind::VehicleBody);
  const auto closed = [&](VehicleBodyPart part) {
    return isClosedSurface(mesh, mesh.parts[static_cast<std::size_t>(part)]);
  };
  EXPECT_FALSE(closed(VehicleBodyPart::Paint));
  EXPECT_FALSE(closed(VehicleBodyPart::Glass));
  EXPECT_TRUE(closed(VehicleBodyPart::Trim));
  EXPECT_TRUE(closed(VehicleBodyPart::HeadLamps));
}

}  // namespace
}  // namespace curbside
