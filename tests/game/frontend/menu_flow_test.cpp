/*
 * Plays each forward step of the menus against small test scenes and checks when the scene changes
 * and which ad calls go with it. Each row of a table names a starting scene, the operation a tap
 * would run, the scene it leads to and the ad calls expected. One parameterized test loads the
 * start scene, calls the operation by name and moves the clock up to the 3 s mark, looking just
 * before and just after it. The recording ad SDK stamps its calls with the same clock, so both
 * sides compare as plain times since the tap.
 */
#include "game/frontend/menu_flow.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/frontend/frontend_fixture.h"
#include "game/frontend/menu_test_scenes.h"

namespace curbside::game::test {
namespace {

// One forward step of the menus, from the tap to the scene change.
struct ForwardStep {
  const char* from;
  // A function, not a finished string, so the scene text is built when the test runs.
  std::string (*sceneData)();
  const char* controller;  // the object that carries the controller
  const char* operation;
  // Left as {} for an operation that takes nothing; SelectMode and selectLevel get the number 1.
  Argument argument;
  const char* to;
  std::vector<std::string> adCalls;  // "SECONDS what", counted from the tap

  // GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
  // as raw bytes.
  friend void PrintTo(const ForwardStep& step, std::ostream* out) { *out << step.from << " to " << step.to; }
};

// The fixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring that base in twice.
class ForwardStepTest : public FrontendFixture, public ::testing::WithParamInterface<ForwardStep> {
 protected:
  // %g drops trailing zeros and keeps six significant digits, so rounding left by the subtraction
  // does not show: a call 1.5 s after the tap reads "1.5 interstitial", while one a sixtieth of a
  // second past 3 s would read 3.01667 and fail the match.
  std::vector<std::string> adCallsSince(double tap) const {
    std::vector<std::string> calls;
    for (const RecordingAdSdk::Call& call : ads->calls) {
      char line[64];
      std::snprintf(line, sizeof line, "%g %s", call.time - tap, call.what.c_str());
      calls.push_back(line);
    }
    return calls;
  }
};

TEST_P(ForwardStepTest, TakesThreeSecondsFramedByAds) {
  const ForwardStep& step = GetParam();
  writeTemplate("Analytics", kAnalyticsTemplate);
  writeScene(step.to, R"({"objects": []})");
  loadScene(step.from, step.sceneData());
  frames(1);
  // Coming up can itself cause ad calls, as the mode selection does with its banner; they are
  // dropped after the first frame so that the list begins at the tap.
  ads->calls.clear();

  // Read before the operation runs, so an ad call made inside it counts as 0 s.
  const double tap = engine().clock().time();
  // Takes the object's first component, so a scene used here must list its controller first.
  engine().types().call(*object(step.controller).components().front(), step.operation, step.argument);
  EXPECT_TRUE(active("Loading"));
  runFor(3.0 - kFrame);
  EXPECT_EQ(scene().name(), step.from) << "still there a frame before 3 s";
  frames(1);
  // The vehicle selection loads asynchronously: it starts at 3 s and replaces the scene a few frames later.
  for (int frame = 0; frame < 4 && scene().name() != step.to; ++frame) frames(1);
  // The loop above gives up quietly after four extra frames, so a scene that never arrives fails
  // here.
  EXPECT_EQ(scene().name(), step.to);
  // Compares the whole list in order; an extra, missing or late ad call fails the case.
  EXPECT_EQ(adCallsSince(tap), step.adCalls);
}

// The starting scene's name becomes the test's suffix, so it must be unique among the rows and
// hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Menus, ForwardStepTest,
                         ::testing::Values(ForwardStep{"MainMenu",
                                                       mainMenuScene,
                                                       "Menu",
                                                       "toModeSelection",
                                                       {},
                                                       "ModeSelection",
                                                       {"0 show MREC", "1.5 interstitial", "3 hide MREC"}},
                                           ForwardStep{"ModeSelection",
                                                       modeSelectionScene,
                                                       "Modes",
                                                       "SelectMode",
                                                       1,
                                                       "LevelSelection",
                                                       {"0 show MREC", "3 hide MREC"}},
                                           ForwardStep{"LevelSelection",
                                                       levelSelectionScene,
                                                       "Levels",
                                                       "selectLevel",
                                                       1,
                                                       "VehicleSelection",
                                                       {"0 show MREC", "3 hide MREC"}},
                                           ForwardStep{"VehicleSelection",
                                                       characterSelectionScene,
                                                       "Shop",
                                                       "toGamePlay",
                                                       {},
                                                       "GamePlay",
                                                       {"0 show MREC", "1.5 interstitial", "3 hide MREC"}}),
                         [](const auto& info) { return std::string(info.param.from); });

}  // namespace
}  // namespace curbside::game::test
