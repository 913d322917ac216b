/*
 * Checks how a MeshRenderer reads its material list from scene data and how that list is changed
 * afterwards. Each test loads a scene with a single object, Sticker, whose materials it supplies
 * as JSON, then works on the component through renderer(). The failure cases check the message as
 * well as the exception type, since the text has to lead to the faulty object or key.
 */
#include "engine/render/mesh_renderer.h"

#include <gmock/gmock.h>

#include "engine/core/load_context.h"
#include "engine/render/register_render_types.h"
#include "support/engine_fixture.h"

namespace curbside::test {
namespace {

using ::testing::HasSubstr;

class MeshRendererTest : public EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override { registerRenderTypes(types); }
  // The argument is pasted into the scene text unquoted, so it must be a complete JSON array; the
  // string after it closes the component, the object and the scene.
  void loadBay(const std::string& materials) {
    loadScene("Bay", R"({"objects": [{"name": "Sticker", "components": [
      {"type": "MeshRenderer", "mesh": 1, "materials": )" +
                         materials + "}]}]}");
  }
  MeshRenderer& renderer() { return *scene().find("Sticker")->getComponent<MeshRenderer>(); }
};

TEST_F(MeshRendererTest, ReadsItsMaterialsFromData) {
  loadBay(R"([{"name": "Floor", "colour": [1, 0, 0, 1], "texture": "bay", "textureOffset": [0.5, 0]}, {}])");
  EXPECT_EQ(renderer().mesh, MeshKind::Plane);
  ASSERT_EQ(renderer().materials().size(), 2u);
  EXPECT_EQ(renderer().material(0), (Material{"Floor", {1, 0, 0, 1}, "bay", {0.5f, 0.f}}));
  EXPECT_EQ(renderer().material(1), Material{}) << "every key of a material is optional";
}

TEST_F(MeshRendererTest, SwappingOneMaterialKeepsTheOthers) {
  loadBay(R"([{"name": "Body"}, {"name": "Glass"}, {"name": "Tyres"}])");
  const Material highlight{"Highlight", {1, 1, 0, 1}, "", {0, 0}};
  renderer().setMaterial(1, highlight);
  renderer().setTextureOffset(2, {-0.25f, 0.f});
  EXPECT_EQ(renderer().material(0).name, "Body");
  EXPECT_EQ(renderer().material(1), highlight);
  EXPECT_EQ(renderer().material(2).name, "Tyres");
  EXPECT_EQ(renderer().material(2).textureOffset, glm::vec2(-0.25f, 0.f));
}

TEST_F(MeshRendererTest, AnIndexPastTheListThrowsNamingTheObject) {
  loadBay(R"([{"name": "Body"}])");
  try {
    // With one material the only valid index is 0, so 1 is the first that must be refused.
    renderer().setMaterial(1, Material{});
    FAIL() << "index 1 of one material must throw";
  } catch (const std::out_of_range& error) {
    EXPECT_THAT(error.what(), HasSubstr("'Sticker' has no material 1 (it has 1)"));
  }
  EXPECT_THROW(renderer().setTextureOffset(3, {}), std::out_of_range);
}

TEST_F(MeshRendererTest, UnknownMaterialKeyFailsTheLoad) {
  try {
    // The throw comes from loading itself, so no renderer is looked up here.
    loadBay(R"([{"name": "Body", "shine": 1}])");
    FAIL() << "the load must fail";
  } catch (const LoadError& error) {
    EXPECT_THAT(error.what(), HasSubstr("/materials/0/shine: a material has no key 'shine'"));
  }
}

}  // namespace
}  // namespace curbside::test
