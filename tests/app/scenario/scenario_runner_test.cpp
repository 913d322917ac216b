/*
 * Checks what a whole run reports: its exit code, the position in the script, the closing log line
 * and the frames it took. Most tests pass a script to the fixture's runScript() and then question
 * runner(), frames() and logged(). One builds its own ScenarioRunner and steps it by hand, with
 * beforeFrame and afterFrame around every engine frame. The last test adds a command and a value
 * to the language first, since they must be known when the script is parsed.
 */
#include "app/scenario/scenario_runner.h"

#include <gmock/gmock.h>

#include "app/scenario/scenario_arguments.h"
#include "app/scenario/scenario_fixture.h"

namespace curbside::test {
namespace {

class ScenarioRunnerTest : public ScenarioFixture {
 protected:
  void SetUp() override {
    // The cases rely on two things here: Counter is given no count and reads as 0, and the Play
    // button is not interactable, so `press Play` is a step that fails.
    loadScene("Level", R"({"objects": [{"name": "Manager", "components": [{"type": "Counter"}, {"type": "Ticker"}]},
                                       {"name": "Play", "components": [{"type": "Button", "interactable": false}]}]})");
  }
};

TEST_F(ScenarioRunnerTest, ExitsWithZeroOnlyWhenTheScriptRanToItsEndAndEveryCheckHeld) {
  struct Case {
    std::string script;
    int exitCode;
  };
  // One failed check makes the code 1 even when a later check holds, and an until that runs out of
  // time counts the same way. An empty script has nothing to fail and gives 0. After quit the last
  // check, which would fail, is never reached.
  const Case cases[] = {
      {"", 0},
      {"wait 0.1", 0},
      {"check field Counter.count == 0", 0},
      {"check field Counter.count == 1", 1},
      {"check field Counter.count == 1\ncheck field Counter.count == 0", 1},
      {"until field Counter.count == 1 within 0.1", 1},
      {"press Play", 1},
      {"check field Counter.count == 0\nquit\ncheck field Counter.count == 1", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(runScript(c.script), c.exitCode) << c.script;
}

TEST_F(ScenarioRunnerTest, AnUnfinishedRunIsNotASuccess) {
  app::ScenarioRunner runner(language(), parse("wait 1\ncheck field Counter.count == 0"));
  const auto frame = [&] {
    runner.beforeFrame();
    engine().frame(1.0 / 60.0);
    runner.afterFrame();
  };
  // After 59 frames of 1/60 s the one-second wait is still short by a frame. The exit code is
  // already 1 although no check has failed, so a run cut off here cannot pass for a success.
  for (int i = 0; i < 59; ++i) frame();
  EXPECT_FALSE(runner.finished());
  EXPECT_EQ(runner.exitCode(), 1);
  EXPECT_EQ(runner.position(), "test.scn:1");
  // The 60th frame completes the wait, and the check needs no frame of its own, so the run also
  // finishes within this call.
  frame();
  EXPECT_TRUE(runner.finished());
  EXPECT_EQ(runner.exitCode(), 0);
  EXPECT_EQ(runner.position(), "test.scn:end");
}

TEST_F(ScenarioRunnerTest, ReportsHowTheRunEnded) {
  runScript("check field Counter.count == 0\ncheck field Counter.count == 2\n");
  EXPECT_TRUE(logged("scenario test.scn ran to its end; 1 of 2 checks held"));
  runScript("\ncheck field Counter.count == 0\npress Play\nwait 1");
  EXPECT_TRUE(logged("scenario test.scn stopped at test.scn:3; 1 of 1 checks held"));
  EXPECT_EQ(runner().position(), "test.scn:3");
  EXPECT_EQ(frames(), 0);
}

// A driving input held over frames, as the vehicle layer adds it: the runner knows nothing of it.
class Throttle : public app::TimedStep {
 public:
  // The step keeps a reference to the input, so the float must outlive it.
  Throttle(float& input, float value, double seconds) : TimedStep(seconds), input_(input), value_(value) {}

 protected:
  void start(app::StepContext&) override { input_ = value_; }
  void finish(app::StepContext&) override { input_ = 0.f; }

 private:
  float& input_;
  float value_;
};

TEST_F(ScenarioRunnerTest, RunsCommandsAndValuesAddedByOtherLayers) {
  // The command, the reader and the Count system below all refer to these two locals, so no script
  // or frame may run once the test body has ended.
  float throttle = 0.f;
  int throttleFrames = 0;
  language().addCommand("hold", [&](app::ScenarioArguments& arguments) -> std::unique_ptr<app::ScenarioStep> {
    arguments.expect("throttle");
    // The value is stored before the words that follow it are read, because arguments are consumed
    // in script order.
    const double value = arguments.number("a throttle value");
    arguments.expect("for");
    return std::make_unique<Throttle>(throttle, static_cast<float>(value), arguments.seconds());
  });
  language().addValueSource("throttle", [&](app::ScenarioArguments&) -> app::ValueReader {
    return [&] { return app::ScenarioValue::number(throttle); };
  });
  struct Count : EngineSystem {
    Count(float& input, int& frames) : input(input), frames(frames) {}
    // Adds 1 for a frame that begins with the input held. At 60 frames a second, 0.5 s gives 30,
    // which requires start() to run before the first beginFrame.
    void beginFrame(double) override { frames += input > 0.f; }
    float& input;
    int& frames;
  };
  engine().addSystem<Count>(throttle, throttleFrames);
  EXPECT_EQ(runScript("hold throttle 0.75 for 0.5\ncheck throttle == 0\nprint throttle"), 0);
  EXPECT_EQ(throttleFrames, 30);
  EXPECT_TRUE(logged("test.scn:3: throttle = 0"));
}

}  // namespace
}  // namespace curbside::test
