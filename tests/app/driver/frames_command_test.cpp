/*
 * Checks that the `frames` command counts engine frames and not game time, and that a bad count is
 * refused while parsing.
 */
#include "app/driver/frames_command.h"

#include <gmock/gmock.h>

#include "app/scenario/scenario_error.h"
#include "driver_fixture.h"

namespace curbside::test {
namespace {

class FramesCommandTest : public DriverFixture {};

TEST_F(FramesCommandTest, LetsTheFramesRunWhileGameTimeStandsStill) {
  loadDrivingScene();
  // At time scale 0 the clock stays at 0, so a wait on game time would not end.
  engine().clock().setTimeScale(0.f);
  EXPECT_EQ(runScript("frames 45\ncheck clock time == 0"), 0);
  EXPECT_EQ(frames(), 45);
}

TEST_F(FramesCommandTest, TakesAWholeNumberOfFrames) {
  for (const char* count : {"0", "1.5", "-3", "many"}) {
    SCOPED_TRACE(count);
    EXPECT_THROW(parse(std::string("frames ") + count), app::ScenarioError);
  }
}

}  // namespace
}  // namespace curbside::test
