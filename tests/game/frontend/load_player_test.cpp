/*
 * Checks both ways of showing the chosen vehicle: activating one object out of a list, or putting
 * one material out of a list on a renderer.
 */
#include "game/frontend/load_player.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "game/frontend/frontend_fixture.h"

namespace curbside::game::test {
namespace {

class LoadPlayerTest : public FrontendFixture {};

TEST_F(LoadPlayerTest, ShowsTheChosenVehiclesObject) {
  // Characters count from 1 and the list from 0, so 2 picks the second entry. Each object starts
  // in the opposite state to the one expected, so all three have to be switched.
  state().activeCharacter = 2;
  loadScene("Garage", R"({"objects": [
    {"name": "Display", "components": [{"type": "LoadPlayer",
      "objectsToRender": [{"ref": "one"}, {"ref": "two"}, {"ref": "three"}]}]},
    {"id": "one", "name": "One"}, {"id": "two", "name": "Two", "active": false}, {"id": "three", "name": "Three"}]})");
  frames(1);
  EXPECT_FALSE(active("One"));
  EXPECT_TRUE(active("Two"));
  EXPECT_FALSE(active("Three"));
  EXPECT_GT(linesLogged("Start:character: 2"), 0);
}

TEST_F(LoadPlayerTest, PutsTheChosenVehiclesMaterialOnItsLayer) {
  // Character 3 picks the third material, Green, which replaces Paint in slot 0; Glass in slot 1
  // must stay untouched.
  state().activeCharacter = 3;
  loadScene("Garage", R"({"objects": [
    {"name": "Body", "components": [
      {"type": "MeshRenderer", "mesh": 5, "materials": [{"name": "Paint"}, {"name": "Glass"}]},
      {"type": "LoadPlayer", "isMaterial": true, "MaterialLayerNumber": 0,
       "materialToRender": [{"name": "Red"}, {"name": "Blue"}, {"name": "Green", "colour": [0, 1, 0, 1]}]}]}]})");
  frames(1);
  const MeshRenderer& renderer = component<MeshRenderer>("Body");
  EXPECT_EQ(renderer.material(0).name, "Green");
  EXPECT_EQ(renderer.material(1).name, "Glass");
  EXPECT_GT(linesLogged("Start:character: 3"), 0);
}

}  // namespace
}  // namespace curbside::game::test
