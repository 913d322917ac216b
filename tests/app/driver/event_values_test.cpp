/*
 * Checks `check event` script lines against an analytics log of one JSON object per line. The
 * newest event of a name supplies the value, and the words `missing` and `none` stand for two
 * different kinds of absence.
 */
#include "app/driver/event_values.h"

#include <gmock/gmock.h>

#include "driver_fixture.h"

namespace curbside::test {
namespace {

class EventValuesTest : public DriverFixture {
 protected:
  void writeEvents(const std::string& lines) { folder().write("data/analytics.jsonl", lines); }
};

TEST_F(EventValuesTest, ReadsAParameterOfTheNewestEventOfTheName) {
  // The third line is cut off mid-name and must be skipped without hiding the events around it.
  writeEvents(
      R"({"time":"t","name":"level_start","parameters":[{"name":"mode","value":"parking_mode"},{"name":"level","value":1}]}
{"time":"t","name":"level_start","parameters":[{"name":"mode","value":"city_drive"},{"name":"level","value":4}]}
{"time":"t","name":"level_st
{"time":"t","name":"level_complete","parameters":[{"name":"success","value":"True"}]}
)");
  // `missing` means the event was found but lacks the parameter; `none` means no event of that
  // name was found.
  EXPECT_EQ(runScript("check event level_start mode == city_drive\ncheck event level_start level == 4\n"
                      "check event level_complete success == True\ncheck event level_complete level == missing\n"
                      "check event level_fail level == none"),
            0);
}

TEST_F(EventValuesTest, ReadsNoneWithoutTheFile) { EXPECT_EQ(runScript("check event level_start mode == none"), 0); }

}  // namespace
}  // namespace curbside::test
