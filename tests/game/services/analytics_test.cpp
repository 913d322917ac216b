/*
 * Checks what the game's analytics calls write to the event log. A level call reads the active
 * mode from the shared game constants and records a game event followed by a service event, both
 * with one parameter list; a mode outside 1 to 3 records nothing. Tests set the mode first, make
 * the call, then read the log file back. Single-value events and the hooks that send nothing are
 * covered too.
 */
#include "game/services/analytics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/services/analytics_fixture.h"
#include "sdk/analytics/analytics_service.h"

namespace curbside::game::test {
namespace {

using ::testing::IsEmpty;

void (*const kLevelOperations[])(Engine&, int) = {&Analytics::LogLevelStart, &Analytics::LogLevelComplete,
                                                  &Analytics::LogLevelFail};

class AnalyticsTest : public AnalyticsFixture {
 protected:
  // Collection is switched on directly, without the start-up component. Without it nothing would
  // be recorded, and the tests that expect an empty log would pass for the wrong reason.
  AnalyticsTest() { sdk::AnalyticsService::of(engine()).client().enableCollection(); }
};

struct LevelCase {
  const char* name;
  int activeMode;
  void (*call)(Engine&, int);
  int levelNo;
  const char* gameEvent;
  const char* serviceEvent;
  const char* parameters;  // the same list in both events, in order
};

// Complete and fail share the service event level_end and differ there in `success`, which is the
// text "True" or "False", while `level` is a number. A start has no `success` entry.
const LevelCase kLevelCases[] = {
    {"StartParking", 1, &Analytics::LogLevelStart, 1, "level_start", "level_begin",
     R"([{"name":"mode","value":"parking_mode"},{"name":"level","value":1}])"},
    {"CompleteDrivingSchool", 2, &Analytics::LogLevelComplete, 7, "level_complete", "level_end",
     R"([{"name":"mode","value":"driving_school"},{"name":"success","value":"True"},{"name":"level","value":7}])"},
    {"FailCityDrive", 3, &Analytics::LogLevelFail, 10, "level_fail", "level_end",
     R"([{"name":"mode","value":"city_drive"},{"name":"success","value":"False"},{"name":"level","value":10}])"},
    {"FailParking", 1, &Analytics::LogLevelFail, 30, "level_fail", "level_end",
     R"([{"name":"mode","value":"parking_mode"},{"name":"success","value":"False"},{"name":"level","value":30}])"},
    {"StartCityDrive", 3, &Analytics::LogLevelStart, 4, "level_start", "level_begin",
     R"([{"name":"mode","value":"city_drive"},{"name":"level","value":4}])"},
    {"CompleteParking", 1, &Analytics::LogLevelComplete, 29, "level_complete", "level_end",
     R"([{"name":"mode","value":"parking_mode"},{"name":"success","value":"True"},{"name":"level","value":29}])"},
};

class AnalyticsLevelTest : public AnalyticsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(AnalyticsLevelTest, SendsTheGameEventThenTheServiceEventWithOneParameterList) {
  // Has to come before the call, which picks the `mode` text from this value.
  GameConstants::get().activeMode = GetParam().activeMode;
  GetParam().call(engine(), GetParam().levelNo);

  const auto events = recordedEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["name"], GetParam().gameEvent);
  EXPECT_EQ(events[1]["name"], GetParam().serviceEvent);
  // The dump keeps insertion order, so comparing text also checks the order of the parameters and
  // tells the number 1 from the string "1".
  for (const auto& event : events) EXPECT_EQ(event["parameters"].dump(), GetParam().parameters);
}

INSTANTIATE_TEST_SUITE_P(Levels, AnalyticsLevelTest, ::testing::ValuesIn(kLevelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsTest, UnknownModeSendsNothing) {
  // 0 and 4 lie just outside the known modes 1 to 3, and -1 stands for negative values.
  for (const int mode : {0, 4, -1}) {
    GameConstants::get().activeMode = mode;
    for (const auto call : kLevelOperations) call(engine(), 3);
  }
  EXPECT_THAT(recordedEvents(), IsEmpty());
}

TEST_F(AnalyticsTest, ModeIsReadAtTheMomentOfTheCall) {
  GameConstants::get().activeMode = 2;
  Analytics::LogLevelStart(engine(), 5);
  GameConstants::get().activeMode = 3;
  Analytics::LogLevelStart(engine(), 5);

  const auto events = recordedEvents();
  // Two calls give two events each: indexes 0 and 1 belong to the first call, 2 and 3 to the
  // second. The checks below look at the two events on either side of the mode change.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[1]["parameters"][0]["value"], "driving_school");
  EXPECT_EQ(events[2]["parameters"][0]["value"], "city_drive");
}

TEST_F(AnalyticsTest, SingleValueEventCarriesTheValueWidenedToDouble) {
  Analytics::LogEvent(engine(), "GameExitted", "GamePlay", 1.f);
  Analytics::LogEvent(engine(), "GamePlay", "MinutesPlayed:GreaterThanTwo", 0.1f);

  const auto events = recordedEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].dump(), R"({"name":"GameExitted","parameters":[{"name":"GamePlay","value":1.0}]})");
  EXPECT_EQ(events[1]["name"], "GamePlay");
  EXPECT_EQ(events[1]["parameters"][0]["name"], "MinutesPlayed:GreaterThanTwo");
  // 0.1f widened to double is about 0.10000000149, so a comparison with the literal 0.1 would
  // fail.
  EXPECT_EQ(events[1]["parameters"][0]["value"].get<double>(), static_cast<double>(0.1f));
}

// Collection is on here, so an empty log shows that these calls themselves record nothing.
TEST_F(AnalyticsTest, HooksSendNothing) {
  Analytics::initialize(true);
  Analytics::rewardedVideoFailed("GamePlay", 1);
  Analytics::rewardGivenToUser("GamePlay", 1);
  Analytics::GameOver();
  EXPECT_THAT(recordedEvents(), IsEmpty());
}

}  // namespace
}  // namespace curbside::game::test
