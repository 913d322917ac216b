/*
 * Checks how a route is read from JSON, which documents are refused and how a route's name becomes
 * a file path. The fixture writes the text under test to a temporary folder and reads it back
 * through readRoute, so parsing, defaults and error messages are tested on a real file. Refusals
 * arrive as ScenarioError, and their text matters as much as their type: it names the file and,
 * for malformed JSON, the place inside it.
 */
#include "app/driver/route.h"

#include <gmock/gmock.h>

#include "app/scenario/scenario_error.h"
#include "support/temp_folder.h"

namespace curbside::app {
namespace {

using ::testing::HasSubstr;

class RouteTest : public ::testing::Test {
 protected:
  // The file is called r.json and the route "r"; the tests for refusals look for the file name in
  // the message, so the two must stay in step.
  Route read(const std::string& json) { return readRoute(folder.write("r.json", json), "r"); }
  test::TempFolder folder;
};

TEST_F(RouteTest, ReadsTheStartListAndThePointsWithTheRouteSpeedAsTheirDefault) {
  // The first point gives no speed and takes the route's 12, the second overrides it with 6. The
  // third sets only "park", yet must come back with halt set as well.
  const Route route = read(R"({"description": "two points", "start": ["seatBelt", "drive"], "speed": 12,
    "points": [{"position": [1, 0, 2], "press": ["indicatorLeft"]},
               {"position": [3, 0, 4], "speed": 6, "haltUnlessActive": "Light/Green"},
               {"position": [5, 0, 6], "park": true, "parkSeconds": 1.5}]})");
  EXPECT_EQ(route.name, "r");
  EXPECT_THAT(route.start, ::testing::ElementsAre("seatBelt", "drive"));
  ASSERT_EQ(route.points.size(), 3u);
  EXPECT_EQ(route.points[0].position, glm::vec3(1, 0, 2));
  EXPECT_EQ(route.points[0].speed, 12.f);
  EXPECT_THAT(route.points[0].press, ::testing::ElementsAre("indicatorLeft"));
  EXPECT_FALSE(route.points[0].halt);
  EXPECT_EQ(route.points[1].speed, 6.f);
  EXPECT_FALSE(route.points[1].halt) << "a lamp halts only while it is dark";
  EXPECT_EQ(route.points[1].haltUnlessActive, "Light/Green");
  EXPECT_TRUE(route.points[2].park);
  EXPECT_TRUE(route.points[2].halt) << "parking means coming to rest first";
  EXPECT_EQ(route.points[2].parkSeconds, 1.5f);
}

TEST_F(RouteTest, RefusesAFileThatCannotBeDriven) {
  struct Case {
    const char* json;
    const char* complaint;
  };
  // Keep a new document down to the one fault it stands for: reading ends at the first throw, so a
  // second fault could hide the complaint looked for.
  const Case cases[] = {
      {"[1, 2]", "must be an object"},
      {"{\"points\": [}", "/points/0: malformed JSON"},
      {R"({"start": [], "points": []})", "at least one point"},
      {R"({"points": [{"position": [0, 0, 1], "speed": 5}]})", "the last point must halt"},
      {R"({"points": [{"position": [0, 0, 1], "speed": 5, "halt": true, "haltUnlessActive": "L"}]})",
       "not until an object is active"},
      {R"({"points": [{"position": [0, 0, 1], "halt": true}]})", "needs a \"speed\""},
      {R"({"speed": 0, "points": [{"position": [0, 0, 1], "halt": true}]})", "speed: must be a number above 0"},
      {R"({"speed": 5, "points": [{"position": [0, 1], "halt": true}]})", "must be [x, y, z]"},
      {R"({"speed": 5, "points": [{"halt": true}]})", "needs a \"position\""},
      {R"({"speed": 5, "points": [{"position": [0, 0, 1], "halt": true, "turbo": 1}]})", "unknown key 'turbo'"},
      {R"({"speed": 5, "start": "seatBelt", "points": [{"position": [0, 0, 1], "halt": true}]})",
       "start: must be a list of control names"},
      {R"({"speed": 5, "points": [{"position": [0, 0, 1], "park": true, "parkSeconds": -1}]})", "0 or more"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      read(c.json);
      // Records the failure without leaving the loop, so the remaining documents are still tried.
      // An exception of another type passes the handler below and fails the test.
      ADD_FAILURE() << "accepted";
    } catch (const ScenarioError& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.complaint));
      EXPECT_THAT(error.what(), HasSubstr("r.json"));
    }
  }
}

TEST_F(RouteTest, AMissingFileIsRefusedByName) {
  EXPECT_THROW(readRoute(folder.path() / "none.json", "none"), ScenarioError);
}

TEST(RouteFiles, LiveInTheRoutesFolderOfTheAssets) {
  EXPECT_EQ(routeFile("assets", "mode1_level1"), std::filesystem::path("assets/routes/mode1_level1.json"));
  EXPECT_EQ(controlsFile("assets"), std::filesystem::path("assets/routes/controls.json"));
}

// A scenario names the route: the name picks a file of the routes folder and nothing else on the disk.
TEST(RouteFiles, ANameThatWouldLeaveTheRoutesFolderIsRefused) {
  // The explicit length keeps the NUL inside the name. Built from the bare literal, the string
  // would end at "mode1" and the case would no longer test an embedded NUL.
  const std::string names[] = {
      "../scenes/MainMenu", "../../../etc/passwd", "/etc/passwd", "sub/route", "", std::string("mode1\0level1", 13),
      "mode1\nlevel1"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_THROW(routeFile("assets", name), ScenarioError);
  }
}

TEST_F(RouteTest, ANumberOverflowingADoubleIsRefusedWithItsPlace) {
  try {
    // A double ends near 1.8e308, so 1e400 has no finite value. The place counts from 0:
    // /points/0/position/2 is the z of the first point.
    read(R"({"points": [{"position": [0, 0, 1e400], "halt": true}]})");
    FAIL() << "accepted";
  } catch (const ScenarioError& error) {
    EXPECT_THAT(error.what(), HasSubstr("r.json: /points/0/position/2: malformed JSON"));
    EXPECT_THAT(error.what(), HasSubstr("number overflow parsing '1e400'"));
  }
}

}  // namespace
}  // namespace curbside::app
