/*
 * Loads small scenes from JSON and checks what gatherRenderFrame collects from them: the drawables
 * with their world matrices, the light, the screen camera and the cameras that draw into textures.
 * The fixture registers the render types, so that a scene can name them as component types. A test
 * may change the loaded scene before it gathers, because the frame reflects the engine's state at
 * the moment of the call.
 */
#include "engine/render/render_frame.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/register_render_types.h"
#include "support/engine_fixture.h"

namespace curbside {
namespace {

class RenderFrameTest : public test::EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override { registerRenderTypes(types); }

  // Gathers a fresh frame on each call and keeps the order of the drawables, so a comparison
  // checks order as well as membership.
  std::vector<std::string> drawnNames() {
    std::vector<std::string> names;
    for (const Drawable& drawable : gatherRenderFrame(engine()).drawables)
      names.push_back(drawable.renderer->object().name());
    return names;
  }
};

TEST_F(RenderFrameTest, DrawsOnlyRenderersThatAreActiveAndEnabledInTheSceneAndThoseKeptAcrossLoads) {
  loadScene("Lot", R"({"objects": [
    {"name": "Shown", "position": [1, 2, 3], "components": [{"type": "MeshRenderer"}]},
    {"name": "Hidden", "active": false, "children": [{"name": "Child", "components": [{"type": "MeshRenderer"}]}]},
    {"name": "Kept", "components": [{"type": "MeshRenderer"}]},
    {"name": "Parent", "position": [10, 0, 0], "children": [
      {"name": "Nested", "position": [1, 0, 0], "components": [{"type": "MeshRenderer"}]},
      {"name": "Off", "components": [{"type": "MeshRenderer"}]}]}]})");
  // Kept stands before Parent in the scene text, yet it is expected last: objects kept across
  // loads come after those of the scene itself.
  engine().scenes().keepAcrossLoads(*engine().scenes().find("Kept"));
  // This disables just the component and leaves its object active. Child above covers the other
  // case, where a parent is inactive.
  engine().scenes().find("Parent/Off")->getComponent<MeshRenderer>()->setEnabled(false);
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"Shown", "Nested", "Kept"}));
  const RenderFrame frame = gatherRenderFrame(engine());
  EXPECT_EQ(glm::vec3(frame.drawables[1].model[3]), glm::vec3(11, 0, 0));  // world pose, parents included
}

TEST_F(RenderFrameTest, FindsTheFirstLightThatShinesTheMainCameraAndTheTargetCamerasByDepth) {
  loadScene("Lot", R"({"objects": [
    {"name": "OffLight", "active": false, "components": [{"type": "Light", "intensity": 5}]},
    {"name": "UnlitLamp", "components": [{"type": "Light", "colour": [1, 0, 0], "intensity": 0}]},
    {"name": "Sun", "rotation": [90, 0, 0], "components": [{"type": "Light", "colour": [1, 0.5, 0], "intensity": 2}]},
    {"name": "Moon", "components": [{"type": "Light"}]},
    {"name": "Main", "components": [{"type": "Camera"}]},
    {"name": "Late", "components": [{"type": "Camera", "targetTexture": "b", "depth": 3}]},
    {"name": "Early", "components": [{"type": "Camera", "targetTexture": "a", "depth": -1}]}]})");
  // OffLight is inactive and UnlitLamp has intensity 0, so Sun is the first that shines, ahead of
  // Moon. Its colour comes out multiplied by its intensity: (1, 0.5, 0) times 2 gives (2, 1, 0).
  const RenderFrame frame = gatherRenderFrame(engine());
  ASSERT_TRUE(frame.light);
  EXPECT_NEAR(frame.light->direction.y, -1.f, 1e-5f);  // pitched 90 degrees: shining straight down
  EXPECT_EQ(frame.light->colour, glm::vec3(2, 1, 0));
  ASSERT_NE(frame.screenCamera, nullptr);
  EXPECT_EQ(frame.screenCamera->object().name(), "Main");
  ASSERT_EQ(frame.targetCameras.size(), 2u);
  // Late is listed first in the scene, but its depth of 3 puts it after Early at -1.
  EXPECT_EQ(frame.targetCameras[0]->targetTexture, "a");
  EXPECT_EQ(frame.targetCameras[1]->targetTexture, "b");
}

}  // namespace
}  // namespace curbside
