/*
 * Loads a small garage scene for vehicles 1, 2 and 10 and checks, after one frame, that 1 shows
 * the large car and the others the small one.
 */
#include "game/frontend/select_vehicle.h"

#include <gtest/gtest.h>

#include "game/frontend/frontend_fixture.h"

namespace curbside::game::test {
namespace {

class SelectVehicleTest : public FrontendFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SelectVehicleTest, ShowsTheLargeCarForVehicleOneOnly) {
  state().activeCharacter = GetParam();
  // Large starts hidden and Small shown, so vehicle 1 passes only if the component swaps both.
  loadScene("Garage", R"({"objects": [
    {"name": "Display",
     "components": [{"type": "SelectVehicle", "largeCar": {"ref": "large"}, "smallCar": {"ref": "small"}}]},
    {"id": "large", "name": "Large", "active": false}, {"id": "small", "name": "Small"}]})");
  frames(1);
  EXPECT_EQ(active("Large"), GetParam() == 1);
  EXPECT_EQ(active("Small"), GetParam() != 1);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, SelectVehicleTest, ::testing::Values(1, 2, 10));

}  // namespace
}  // namespace curbside::game::test
