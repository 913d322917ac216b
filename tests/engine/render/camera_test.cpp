/*
 * Checks which camera Camera::main picks as cameras are switched on and off. The scene is loaded
 * once and each step builds on the state left by the one before, so their order matters. Comparing
 * addresses tells the two cameras of equal depth apart.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/render/register_render_types.h"
#include "support/engine_fixture.h"

namespace curbside::test {
namespace {

class CameraTest : public EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override { registerRenderTypes(types); }
  Camera& camera(const char* path) { return *scene().find(path)->getComponent<Camera>(); }
};

TEST_F(CameraTest, MainIsTheTopmostLiveCameraOnTheScreen) {
  loadScene("Level", R"({"objects": [
    {"name": "Main", "components": [{"type": "Camera", "depth": 0}]},
    {"name": "Mirror", "components": [{"type": "Camera", "depth": 5, "targetTexture": "mirror"}]},
    {"name": "Rig", "children": [{"name": "Final", "active": false, "components": [{"type": "Camera", "depth": 1}]}]},
    {"name": "Twin", "components": [{"type": "Camera", "depth": 0}]}
  ]})");
  EXPECT_EQ(Camera::main(engine()), &camera("Main")) << "a mirror is never main; a tie goes to the first";

  scene().find("Rig/Final")->setActive(true);
  EXPECT_EQ(Camera::main(engine()), &camera("Rig/Final"));

  // Final is still active itself but its parent is not, while Main's object stays active with only
  // the component disabled.
  scene().find("Rig")->setActive(false);
  camera("Main").setEnabled(false);
  EXPECT_EQ(Camera::main(engine()), &camera("Twin"));

  // Mirror is still live at depth 5, so null shows that it is no fallback.
  scene().find("Twin")->setActive(false);
  EXPECT_EQ(Camera::main(engine()), nullptr);
}

}  // namespace
}  // namespace curbside::test
