/*
 * Reads controls files from a temporary folder, with no engine or scene, and checks the table of
 * roles and button paths that results. Files the driver could not work with have to end in a
 * ScenarioError whose text names the problem.
 */
#include "app/driver/driving_controls.h"

#include <gmock/gmock.h>

#include "app/scenario/scenario_error.h"
#include "support/temp_folder.h"

namespace curbside::app {
namespace {

using ::testing::HasSubstr;

// Holds members without the outer braces, so that each test can splice in its own roles and close
// the object.
constexpr const char* kDriverRoles = R"("throttle": ["P/Gas"], "brake": ["P/Brake"], "steerLeft": ["P/L"],
  "steerRight": ["P/R"], "park": ["G/P"], "drive": ["G/D"])";

TEST(DrivingControlsTest, ReadsEachRoleWithItsButtons) {
  test::TempFolder folder;
  const auto controls = DrivingControls::read(folder.write(
      "c.json", std::string(R"({"description": "x", "closeHint": ["A/Ok", "B/Ok"], )") + kDriverRoles + "}"));
  ASSERT_TRUE(controls.has("closeHint"));
  EXPECT_THAT(controls.paths("closeHint"), ::testing::ElementsAre("A/Ok", "B/Ok"));
  // The description is a plain string and is skipped, whereas any other role with a string value,
  // such as 'horn' below, is refused.
  EXPECT_FALSE(controls.has("description"));
  EXPECT_FALSE(controls.has("turbo"));
  EXPECT_EQ(controls.roleList(), "brake, closeHint, drive, park, steerLeft, steerRight, throttle");
}

TEST(DrivingControlsTest, RefusesAFileWithoutWhatTheDriverWorksOrWithBadPaths) {
  test::TempFolder folder;
  struct Case {
    std::string json;
    const char* complaint;
  };
  const Case cases[] = {
      {R"({"throttle": ["P/Gas"]})", "names no 'brake' button"},
      {std::string(R"({"horn": [], )") + kDriverRoles + "}", "'horn' must be a list of object paths"},
      {std::string(R"({"horn": "P/Horn", )") + kDriverRoles + "}", "'horn' must be a list of object paths"},
      {"[]", "must be a JSON object of roles"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      DrivingControls::read(folder.write("c.json", c.json));
      // Reached only if read() did not throw; it records a failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "accepted";
    } catch (const ScenarioError& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.complaint));
    }
  }
  EXPECT_THROW(DrivingControls::read(folder.path() / "none.json"), ScenarioError);
}

}  // namespace
}  // namespace curbside::app
