/*
 * Checks the values a scenario script can read from the game state and the clock. Tests set fields
 * on the shared GameConstants or let scene time pass, then run check lines against them; a script
 * result of 0 means that the checks held.
 */
#include "app/driver/state_values.h"

#include <gmock/gmock.h>

#include "app/scenario/scenario_error.h"
#include "driver_fixture.h"
#include "game/state/game_constants.h"
#include "support/fresh_game_state.h"

namespace curbside::test {
namespace {

using game::GameConstants;

class StateValuesTest : public DriverFixture {
 protected:
  test::FreshGameState gameState_;
};

TEST_F(StateValuesTest, ReadsGameStateFieldsAsNumbersAndTruths) {
  GameConstants& state = GameConstants::get();
  state.activeMode = 2;
  state.hitCount = 3;
  state.signalSignCheck = true;
  // isLevelComplete and activeLevel are not set above, so these two lines rely on the state's
  // starting values.
  EXPECT_EQ(runScript("check state activeMode == 2\ncheck state hitCount >= 3\ncheck state signalSignCheck == true\n"
                      "check state isLevelComplete == false\ncheck state activeLevel == 1"),
            0);
}

TEST_F(StateValuesTest, ReadsTheClock) {
  loadDrivingScene();
  // Half a second is exactly 30 frames, which is 1/60 s each.
  EXPECT_EQ(runScript("wait 0.5\ncheck clock timeScale == 1\ncheck clock time >= 0.5\ncheck clock frames == 30\n"
                      "check clock realTime >= 0.5"),
            0);
}

TEST_F(StateValuesTest, AnUnknownFieldIsRefusedWithTheKnownOnes) {
  try {
    // Parsing alone must throw, before anything runs.
    parse("check state gear == 1");
    FAIL() << "accepted";
  } catch (const app::ScenarioError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("unknown game-state field 'gear'; fields: activeCharacter"));
  }
  EXPECT_THROW(parse("print clock now"), app::ScenarioError);
}

}  // namespace
}  // namespace curbside::test
