/*
 * Checks what scenario scripts get when they read preferences, component fields, object activity,
 * the log and analytics events. Most cases go through read(), which runs a one-line print script
 * and takes the value back out of the log line it leaves. Cases that compare values inside a
 * script rely on its exit code instead, where 0 means that each check held.
 */
#include "app/scenario/builtin_values.h"

#include <gmock/gmock.h>

#include "app/scenario/scenario_fixture.h"

namespace curbside::test {
namespace {

class BuiltinValuesTest : public ScenarioFixture {
 protected:
  void SetUp() override {
    loadScene("Level", R"({"objects": [
      {"name": "Manager", "components": [{"type": "Counter", "count": 7, "speed": 0.1, "label": "Main Menu"}]},
      {"name": "Panel", "active": false, "children": [{"name": "Title"}]},
      {"name": "Clock", "components": [{"type": "Ticker", "enabled": false}]}
    ]})");
  }

  // What `print VALUE` shows for `value`.
  std::string read(const std::string& value) {
    // Without this, a print that wrote nothing could be answered by an older line for the same
    // value.
    engine().log().clearHistory();
    EXPECT_EQ(runScript("print " + value), 0) << value;
    const std::string prefix = "test.scn:1: " + value + " = ";
    const Log::Line* line = engine().log().lastContaining(prefix);
    // The cut assumes that the line begins with the prefix. "(not printed)" keeps a silent print
    // apart from a value that reads as "missing".
    return line ? line->text.substr(prefix.size()) : "(not printed)";
  }

  void writeAnalytics(const std::string& lines) { folder().write("data/analytics.jsonl", lines); }
};

TEST_F(BuiltinValuesTest, PreferencesReadAsTheKindTheyAreStoredAs) {
  auto& preferences = engine().preferences();
  preferences.setInt("unlockedLevels", 3);
  // Stored zeros of both number kinds must read as 0, not as an absent preference.
  preferences.setInt("zero", 0);
  preferences.setFloat("currency", 100.5f);
  preferences.setFloat("none", 0.f);
  preferences.setString("playerName", "Ana Lopez");
  EXPECT_EQ(read("pref unlockedLevels"), "3");
  EXPECT_EQ(read("pref zero"), "0");
  EXPECT_EQ(read("pref currency"), "100.5");
  EXPECT_EQ(read("pref none"), "0");
  EXPECT_EQ(read("pref playerName"), "Ana Lopez");
  EXPECT_EQ(read("pref absent"), "missing");
  // A currency cut to the whole number 100 would fail the check "> 100"; 100.5 passes.
  EXPECT_EQ(runScript("check pref zero < 1\ncheck pref none < 1\ncheck pref currency > 100\n"
                      "check pref playerName == \"Ana Lopez\"\ncheck pref absent == missing"),
            0);
}

TEST_F(BuiltinValuesTest, FieldsReadAsTheirTypeWritesThem) {
  EXPECT_EQ(read("field Counter.count"), "7");
  EXPECT_EQ(read("field Counter.speed"), "0.1");
  EXPECT_EQ(read("field Counter.label"), "Main Menu");
  EXPECT_EQ(read("field Counter.flag"), "false");
  EXPECT_EQ(read("field Counter.enabled"), "true");
  EXPECT_EQ(read("field Ticker.frames"), "missing");  // the only Ticker is disabled
  // The float nearest 0.1 is not the double nearest 0.1, so a plain widening to double would make
  // this equality fail.
  EXPECT_EQ(runScript("check field Counter.speed == 0.1\ncheck field Counter.count >= 7"), 0);
}

TEST_F(BuiltinValuesTest, ActiveTellsWhetherTheObjectIsActiveInTheHierarchy) {
  EXPECT_EQ(read("active Manager"), "true");
  EXPECT_EQ(read("active Panel"), "false");
  // Title is not switched off itself; its inactive parent makes it read false.
  EXPECT_EQ(read("active Panel/Title"), "false");
  EXPECT_EQ(read("active Nowhere"), "missing");
}

TEST_F(BuiltinValuesTest, LogFindsTheNewestGameLineAndNeverTheScenariosOwn) {
  // The print's own output repeats the word "Coins", so the check after it fails if scenario lines
  // are searched.
  EXPECT_EQ(runScript("print log \"Coins\"\ncheck log \"Coins\" == none"), 0);
  engine().log().info("Coins: 100");
  engine().log().info("Coins: 200");
  engine().log().info("Level 3");
  EXPECT_EQ(runScript("print log \"Coins\"\ncheck log \"Coins\" == \"Coins: 200\"\n"
                      "check log \"test.scn\" == none"),
            0);
}

TEST_F(BuiltinValuesTest, EventsCountTheAnalyticsLinesOfAName) {
  EXPECT_EQ(read("events level_start"), "0");  // no file yet
  // Two lines count for level_start. The one that only has it as a parameter name, the plain text,
  // the array and the cut-off last line must not count, nor stop the reading.
  writeAnalytics(R"({"time":"t","name":"level_start","parameters":[{"name":"mode","value":"parking_mode"}]}
{"time":"t","name":"level_complete","parameters":[{"name":"level_start","value":1}]}
{"time":"t","name":"level_start","parameters":[]}
not json at all
["level_start"]
{"time":"t","name":"level_sta)");
  EXPECT_EQ(read("events level_start"), "2");
  EXPECT_EQ(read("events level_complete"), "1");
  EXPECT_EQ(read("events \"level_fail\""), "0");
  EXPECT_EQ(runScript("check events level_start == 2"), 0);
}

}  // namespace
}  // namespace curbside::test
