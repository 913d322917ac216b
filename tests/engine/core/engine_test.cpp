/*
 * Checks what one engine frame does and in which order, how many physics steps it takes, and what
 * happens to posted work, on quitting and when the data folder is chosen. A system and a behaviour
 * defined here write to the journal that Recorder also uses, so a single list shows the order
 * across systems, behaviours, delayed calls and routines. The tests set up systems and scenes
 * first, then drive frames with step() and read the journal with take(), which also empties it for
 * the next check.
 */
#include "engine/core/engine.h"

#include <gmock/gmock.h>

#include "engine/core/type_builder.h"
#include "support/engine_fixture.h"
#include "support/recorder.h"

namespace curbside::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Notes the physics step of the "world" into the same journal as the behaviours.
class JournalSystem : public EngineSystem {
 public:
  void beginFrame(double) override { note("input"); }
  void physicsStep(double) override { note("world.step"); }
  void endFrame() override { note("end"); }
  // Static so that Timed can write through it as well. Without a journal set, the line is dropped.
  static void note(const std::string& line) {
    if (Recorder::journal) Recorder::journal->push_back(line);
  }
};

// Schedules a delayed call and a routine so the frame shows where they run.
class Timed : public Behaviour {
 public:
  void onStart() override {
    // Even with a delay of zero the call does not run on the spot: "timed.call" shows up later in
    // the same frame, after onFrame.
    callLater("tick", 0.0);
    startRoutine(loop());
  }
  void onFrame() override { JournalSystem::note("timed.frame"); }
  void onPhysicsStep() override { JournalSystem::note("timed.physics"); }
  void tick() { JournalSystem::note("timed.call"); }
  // Waits before its first note, so the frame that starts the routine journals nothing for it, and
  // later frames get one line each.
  Routine loop() {
    for (;;) {
      co_await nextFrame();
      JournalSystem::note("timed.routine");
    }
  }
  // Binds the name "tick" to the method; callLater is given that name and not a function.
  static void registerType(TypeRegistry& types) { types.add<Timed>("Timed").operation("tick", &Timed::tick); }
};

class EngineTest : public EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    Recorder::registerType(types);
    Timed::registerType(types);
  }
  JournalScope journal;
};

TEST_F(EngineTest, OneFrameRunsItsStepsInTheFixedOrder) {
  engine().addSystem<JournalSystem>();
  loadScene("Order",
            R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "label": "a"}, {"type": "Timed"}]}]})");
  // Load and enable happen while the scene loads, before any frame has run.
  EXPECT_THAT(journal.take(), ElementsAre("a.load", "a.enable"));

  // 0.02 s frames: exactly one physics step each.
  step(1, 0.02);
  // Start comes ahead of the first physics step, behaviours take their physics turn before the
  // world does, and the delayed call falls between onFrame and the late pass.
  EXPECT_THAT(journal.take(), ElementsAreArray({"input", "a.start", "timed.physics", "world.step", "a.frame",
                                                "timed.frame", "timed.call", "a.late", "end"}));
  step(1, 0.02);
  // In the second frame the start and the one-off call are gone, and the routine resumes after the
  // onFrame lines.
  EXPECT_THAT(journal.take(), ElementsAreArray({"input", "timed.physics", "world.step", "a.frame", "timed.frame",
                                                "timed.routine", "a.late", "end"}));
}

// The expected count follows from a fixed step of 0.02 s. A frame of 0.5 s is cut to 0.1 s and
// gives 5 steps; 0.1 s at double speed is 0.2 s, which would be 10 steps but stops at 8.
struct PhysicsStepCase {
  double frameSeconds;
  int frames;
  float timeScale;
  int expectedSteps;
};

class PhysicsStepCount : public EngineTest, public ::testing::WithParamInterface<PhysicsStepCase> {};

TEST_P(PhysicsStepCount, CountsWholeFixedStepsOfScaledTime) {
  const PhysicsStepCase& c = GetParam();
  engine().addSystem<JournalSystem>();
  engine().clock().setTimeScale(c.timeScale);
  step(c.frames, c.frameSeconds);
  const auto lines = journal.take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "world.step"), c.expectedSteps);
}

INSTANTIATE_TEST_SUITE_P(Frames, PhysicsStepCount,
                         ::testing::Values(PhysicsStepCase{1.0 / 60, 60, 1.f, 50},  // 1 s at 60 Hz
                                           PhysicsStepCase{0.01, 100, 1.f, 50},     // two frames a step
                                           PhysicsStepCase{0.02, 1000, 1.f, 1000},  // no drift over many steps
                                           PhysicsStepCase{0.5, 1, 1.f, 5},         // real step capped at 0.1 s
                                           PhysicsStepCase{0.1, 1, 2.f, 8},         // at most 8 a frame
                                           PhysicsStepCase{0.02, 50, 0.5f, 25},     // slow motion
                                           PhysicsStepCase{0.02, 50, 0.f, 0}),      // paused: none
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(EngineTest, PostedWorkRunsAtTheStartOfTheNextFrame) {
  bool ran = false;
  // Posting only queues the work; the flag must still be false until a frame runs.
  engine().post([&] { ran = true; });
  EXPECT_FALSE(ran);
  step();
  EXPECT_TRUE(ran);
}

TEST_F(EngineTest, QuitRunsOnQuitOnLoadedBehavioursAndSavesPreferences) {
  loadScene("Quit", R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "label": "a"}]},
                                   {"name": "b", "active": false, "components": [{"type": "Recorder", "label": "b"}]}]})");
  engine().preferences().setInt("kept", 7);
  journal.take();
  engine().quit();
  // "b" is inactive and was never loaded, so it gets no quit line.
  EXPECT_THAT(journal.take(), ElementsAre("a.quit"));
  EXPECT_TRUE(engine().app().quitRequested());
  // A new engine has to read the value back from what quitting saved, so the 7 cannot come from
  // memory.
  restartEngine();
  EXPECT_EQ(engine().preferences().getInt("kept"), 7);
}

TEST_F(EngineTest, DataFolderPrefersTheExplicitFolderThenXdgThenHome) {
  // An explicit folder is taken as it is, while the two environment fallbacks get a "curbside"
  // folder appended.
  EXPECT_EQ(dataFolder("/tmp/given"), "/tmp/given");
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(dataFolder({}), "/tmp/xdg/curbside");
  // XDG_DATA_HOME has to be unset, or it would win again and HOME would never be consulted.
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/tmp/home", 1);
  EXPECT_EQ(dataFolder({}), "/tmp/home/.local/share/curbside");
}

}  // namespace
}  // namespace curbside::test
