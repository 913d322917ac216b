/*
 * Runs the built-in commands against a small scene and checks their effect, their cost in frames
 * and what they log. Scripts go through the fixture's runScript(), and the tests then read
 * frames(), runner() and logged(). Ticker.frames lets a script see how many frames have passed, so
 * frame counts can be checked from inside the run as well as outside.
 */
#include "app/scenario/script_commands.h"

#include <gmock/gmock.h>

#include "app/scenario/scenario_fixture.h"

namespace curbside::test {
namespace {

constexpr const char* kCounterScene = R"({"objects": [
  {"name": "Manager", "components": [{"type": "Counter", "count": 7}, {"type": "Ticker"}]},
  {"name": "Panel", "active": false}
]})";

class ScriptCommandsTest : public ScenarioFixture {
 protected:
  void SetUp() override { loadScene("Level", kCounterScene); }
  Ticker& ticker() { return *scene().find("Manager")->getComponent<Ticker>(); }
};

TEST_F(ScriptCommandsTest, WaitSpansTheFramesOfItsGameTime) {
  struct Case {
    std::string script;
    float timeScale;
    int frames;
  };
  // Frames are the seconds divided by the game time of one frame, rounded up. At scale 0.5 a frame
  // advances 1/120 s, so 0.5 s takes 60, and 0.02 s is 1.2 frames, so it takes 2. Two waits in a
  // row cost 30 + 15 with no extra frame between them.
  const Case cases[] = {
      {"wait 1", 1.f, 60},   {"wait 0.5", 1.f, 30}, {"wait 0.5", 0.5f, 60}, {"wait 0.5\nwait 0.25", 1.f, 45},
      {"wait 0", 1.f, 1},  // at least one frame: `wait 0` lets the next frame run
      {"wait 0.01", 1.f, 1}, {"wait 0.02", 1.f, 2},
  };
  for (const Case& c : cases) {
    // Set for every case, since the loop shares one engine and the scale of the case before would
    // otherwise remain.
    engine().clock().setTimeScale(c.timeScale);
    EXPECT_EQ(runScript(c.script), 0) << c.script;
    EXPECT_EQ(frames(), c.frames) << c.script;
  }
}

TEST_F(ScriptCommandsTest, LinesThatNeedNoFrameRunBetweenTheSameTwoFrames) {
  // The first three lines run before any frame, so the bump from 7 to 8 is seen at once. The wait
  // of 0.1 s takes 6 frames, and the last check still reads 6 because it runs before a seventh.
  EXPECT_EQ(runScript("check field Ticker.frames == 0\ncall Counter.bump\ncheck field Counter.count == 8\n"
                      "wait 0.1\ncheck field Ticker.frames == 6"),
            0);
  EXPECT_EQ(frames(), 6);
}

TEST_F(ScriptCommandsTest, UntilEndsOnTheFrameItsConditionHolds) {
  // The condition is tested after each frame, so the next line sees exactly 10. The until itself
  // counts as a check, which makes two.
  EXPECT_EQ(runScript("until field Ticker.frames >= 10 within 5\ncheck field Ticker.frames == 10"), 0);
  EXPECT_EQ(frames(), 10);
  EXPECT_EQ(runner().checks(), 2);
}

TEST_F(ScriptCommandsTest, UntilThatAlreadyHoldsTakesNoFrame) {
  // The condition is tested once before any frame is spent.
  EXPECT_EQ(runScript("until field Counter.count == 7 within 5"), 0);
  EXPECT_EQ(frames(), 0);
}

TEST_F(ScriptCommandsTest, UntilFailsAsACheckWhenItsTimeRunsOut) {
  // Running out of time is a failed check, not a failed step: the next line still runs, but the
  // exit code is 1.
  EXPECT_EQ(runScript("until active Panel == true within 0.5\ncheck field Counter.count == 7"), 1);
  EXPECT_EQ(frames(), 30);
  EXPECT_TRUE(runner().finished());
  EXPECT_EQ(runner().failedChecks(), 1);
  EXPECT_EQ(runner().checks(), 2);  // the run went on past the failed check
  EXPECT_TRUE(logged("check failed at test.scn:1: active Panel == true within 0.5 s (found false)"));
}

TEST_F(ScriptCommandsTest, UntilCountsFrameTimeSoAPauseCannotHoldTheRunForever) {
  // At scale 0 game time stands still, so a limit in game time would never run out. The condition
  // can never hold, and the one second of frame time ends the run after 60 frames.
  engine().clock().setTimeScale(0.f);
  EXPECT_EQ(runScript("until field Ticker.frames < 0 within 1"), 1);
  EXPECT_EQ(frames(), 60);
}

TEST_F(ScriptCommandsTest, CheckPrintsWhatWasExpectedAndWhatWasFound) {
  EXPECT_EQ(runScript("check pref currency == 100\ncheck field Counter.count > 7\ncheck field Counter.count == 7"), 1);
  EXPECT_TRUE(logged("check failed at test.scn:1: pref currency == 100 (found missing)"));
  EXPECT_TRUE(logged("check failed at test.scn:2: field Counter.count > 7 (found 7)"));
  EXPECT_FALSE(logged("test.scn:3"));
  EXPECT_EQ(runner().failedChecks(), 2);
  EXPECT_EQ(runner().checks(), 3);
}

TEST_F(ScriptCommandsTest, PrintWritesTheValueToTheConsole) {
  engine().preferences().setFloat("currency", 250.5f);
  std::vector<std::string> lines;
  engine().log().setSink([&](const Log::Line& line) { lines.push_back(line.text); });
  EXPECT_EQ(runScript("print pref currency\nprint field Counter.count"), 0);
  EXPECT_THAT(lines, ::testing::Contains("test.scn:1: pref currency = 250.5"));
  EXPECT_THAT(lines, ::testing::Contains("test.scn:2: field Counter.count = 7"));
}

TEST_F(ScriptCommandsTest, LoadReplacesTheSceneAndAFailedLoadStopsTheRun) {
  writeScene("Other", R"({"objects": [{"name": "Elsewhere"}]})");
  // The checks right after load already see the new scene: Elsewhere is there, and Manager, gone
  // with the old one, reads as missing.
  EXPECT_EQ(runScript("load Other\ncheck active Elsewhere == true\ncheck active Manager == missing"), 0);
  // A failed load stops the run, so the check after it is not even counted.
  EXPECT_EQ(runScript("load Nowhere\ncheck active Elsewhere == true"), 1);
  EXPECT_TRUE(logged("step failed at test.scn:1: scene 'Nowhere' not loaded: "));
  EXPECT_EQ(runner().checks(), 0);
}

TEST_F(ScriptCommandsTest, QuitEndsTheScriptWithoutRunningTheRest) {
  // Running on past quit would show in each result: the currency check would fail and be counted,
  // and the last wait would add 600 frames to the 6.
  EXPECT_EQ(runScript("wait 0.1\nquit\ncheck pref currency == 1\nwait 10"), 0);
  EXPECT_EQ(frames(), 6);
  EXPECT_EQ(runner().checks(), 0);
}

}  // namespace
}  // namespace curbside::test
