#include "game/world/objectives/timer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "game/world/world_fixture.h"

namespace curbside::game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

constexpr const char* kClock = R"({"objects": [
  {"name": "clock", "id": "clock", "components": [{"type": "Text"}, {"type": "Timer", "text": {"ref": "clock"}}]}]})";

class TimerTest : public WorldFixture {
 protected:
  Timer& timer() { return component<Timer>("clock"); }
  const std::string& shown() { return component<Text>("clock").text; }
};

struct StartCase {
  int level;
  float seconds;
  // After the first frame, which takes its step off twice (in startTimer and in the frame): a whole minute less a
  // moment shows :59, since the seconds are capped before they are rounded.
  const char* firstText;
};

class TimerStart : public TimerTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(TimerStart, StartsFromTheLevelsTime) {
  GameConstants::get().activeLevel = GetParam().level;
  loadScene("Clock", kClock);
  step(1, kFrame);
  EXPECT_NEAR(timer().timeLeft, GetParam().seconds - 2 * kFrame, 1e-4);
  EXPECT_FALSE(timer().stop);
  EXPECT_EQ(shown(), GetParam().firstText);
}

INSTANTIATE_TEST_SUITE_P(Levels, TimerStart,
                         ::testing::Values(StartCase{1, 180, "2:59"}, StartCase{2, 180, "2:59"},
                                           StartCase{5, 180, "2:59"}, StartCase{3, 190, "3:10"},
                                           StartCase{4, 200, "3:20"}, StartCase{6, 200, "3:20"},
                                           StartCase{7, 220, "3:40"}, StartCase{8, 220, "3:40"},
                                           StartCase{9, 300, "4:59"}, StartCase{10, 300, "4:59"},
                                           StartCase{0, 300, "4:59"}));

struct TextCase {
  float timeLeft;
  const char* text;
};

class TimerText : public TimerTest, public ::testing::WithParamInterface<TextCase> {};

// Paused, a frame takes no time off, so startTimer shows exactly the time it is given.
TEST_P(TimerText, ShowsMinutesAndSecondsCappedAt59BeforeRounding) {
  loadScene("Clock", kClock);
  engine().clock().setTimeScale(0.f);
  step(1, kFrame);
  call(timer(), "startTimer", GetParam().timeLeft);
  EXPECT_EQ(shown(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Times, TimerText,
                         ::testing::Values(TextCase{61.4f, "1:01"}, TextCase{59.7f, "0:59"}, TextCase{125.f, "2:05"},
                                           TextCase{70.6f, "1:11"}, TextCase{600.f, "10:00"}, TextCase{0.3f, "0:00"}));

TEST_F(TimerTest, RunningOutStopsAtZeroForGoodUntilRestarted) {
  loadScene("Clock", kClock);
  step(1, kFrame);
  timer().startTimer(0.5f);
  run(1.0, kFrame);
  EXPECT_TRUE(timer().stop);
  EXPECT_EQ(shown(), "0:00");
  EXPECT_LT(timer().timeLeft, 0.f);
  EXPECT_GT(timer().timeLeft, -kFrame);
  const float heldAt = timer().timeLeft;
  run(2.0, kFrame);
  EXPECT_EQ(timer().timeLeft, heldAt);
  EXPECT_EQ(shown(), "0:00");

  timer().startTimer(30.f);
  EXPECT_FALSE(timer().stop);
  EXPECT_EQ(shown(), "0:30");
  run(1.0, kFrame);
  EXPECT_EQ(shown(), "0:29");
}

TEST_F(TimerTest, APenaltyBelowZeroEndsTheCountdownInTheNextFrame) {
  loadScene("Clock", kClock);
  step(1, kFrame);
  timer().startTimer(2.f);
  timer().timeLeft -= 3.f;
  EXPECT_FALSE(timer().stop);
  step(1, kFrame);
  EXPECT_TRUE(timer().stop);
  EXPECT_EQ(shown(), "0:00");
}

// The refresh routine runs on while the per-frame step is switched off, and shows the time it holds.
TEST_F(TimerTest, RefreshShowsTheHeldTimeEveryFifthOfASecond) {
  loadScene("Clock", kClock);
  step(1, kFrame);
  timer().startTimer(75.f);
  timer().setEnabled(false);
  component<Text>("clock").text = "overwritten";
  run(0.15, kFrame);  // the routine wrote at once and waits 0.2 s before the next write
  EXPECT_EQ(shown(), "overwritten");
  run(0.1, kFrame);
  EXPECT_EQ(shown(), "1:15");
}

}  // namespace
}  // namespace curbside::game
