/*
 * Scrolls a textured mesh for two seconds, checks the resulting texture offset, then checks that
 * it holds while the time scale is 0.
 */
#include "game/world/props/animate_arrow_script.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "game/world/world_fixture.h"

namespace curbside::game {
namespace {

class AnimateArrowScriptTest : public WorldFixture {
 protected:
  glm::vec2 offset() { return component<MeshRenderer>("arrows").material(0).textureOffset; }
};

TEST_F(AnimateArrowScriptTest, ScrollsTheTextureWithScaledTimeSinceTheStart) {
  loadScene("Road", R"({"objects": [{"name": "arrows", "components": [
    {"type": "MeshRenderer", "mesh": 1, "materials": [{"texture": "arrow"}]},
    {"type": "AnimateArrowScript", "scrollSpeed": 0.25}]}]})");
  run(2.0);
  // The scene sets no rend, so the component has to find the renderer on its own object.
  EXPECT_EQ(component<AnimateArrowScript>("arrows").rend.get(), &component<MeshRenderer>("arrows"));
  // 2 s at scrollSpeed 0.25 make 0.5, applied in the negative x direction.
  EXPECT_NEAR(offset().x, -0.5f, 1e-4f);
  EXPECT_EQ(offset().y, 0.f);
  engine().clock().setTimeScale(0.f);
  run(1.0);
  EXPECT_NEAR(offset().x, -0.5f, 1e-4f);
}

}  // namespace
}  // namespace curbside::game
