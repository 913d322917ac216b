/*
 * Checks the timing and lifetime of the two kinds of work a behaviour can schedule: named calls
 * made with callLater() and coroutines handed to startRoutine(). The fixture builds one object
 * with a Recorder, runs a frame and empties the journal, so a test begins with set-up already
 * behind it. Each test then queues work, moves time on with step() or run(), and reads the ping
 * count, the journal or a local that a routine writes through a reference.
 */
#include "engine/core/scheduler.h"

#include <gmock/gmock.h>

#include "engine/core/type_builder.h"
#include "support/engine_fixture.h"
#include "support/recorder.h"

namespace curbside::test {
namespace {

using ::testing::ElementsAre;

// A behaviour that runs routines the tests hand it.
class Runner : public Behaviour {
 public:
  static void registerType(TypeRegistry& types) { types.add<Runner>("Runner"); }
};

class SchedulerTest : public EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    Recorder::registerType(types);
    Runner::registerType(types);
  }
  void SetUp() override {
    object = &scene().createObject("host");
    recorder = &object->addComponent<Recorder>();
    step();
    journal.take();
  }
  int pings() const { return recorder->pings; }

  JournalScope journal;
  SceneObject* object = nullptr;
  Recorder* recorder = nullptr;
};

TEST_F(SchedulerTest, ScaledCallRunsOnceAfterItsDelayAndStandsStillWhilePaused) {
  // Scaled time reaches 0.4 before the pause and 0.6 after it, so the 0.5 delay is passed only in
  // the last run. The 5 seconds at scale zero add nothing.
  recorder->callLater("ping", 0.5);
  run(0.4);
  EXPECT_EQ(pings(), 0);
  engine().clock().setTimeScale(0.f);
  run(5.0);
  EXPECT_EQ(pings(), 0);
  EXPECT_TRUE(recorder->isCallPending("ping"));
  engine().clock().setTimeScale(1.f);
  run(0.2);
  EXPECT_EQ(pings(), 1);
  run(1.0);
  EXPECT_EQ(pings(), 1);
  EXPECT_FALSE(recorder->isCallPending());
}

TEST_F(SchedulerTest, RealCallRunsThroughAPause) {
  engine().clock().setTimeScale(0.f);
  recorder->callLater("ping", 0.5, TimeDomain::Real);
  run(0.6);
  EXPECT_EQ(pings(), 1);
}

TEST_F(SchedulerTest, CallsRunInDueOrderThenInTheOrderMade) {
  recorder->label = "a";
  auto& second = object->addComponent<Recorder>();
  second.label = "b";
  second.callLater("ping", 0.2);
  recorder->callLater("ping", 0.2);
  // Made last but due first. The frame at 0.1 runs this one, and the frame at 0.2 runs the other
  // two in the order they were made: b before a, although a's component is the older.
  second.callLater("ping", 0.1);
  step(2, 0.1);
  std::vector<std::string> pingLines;
  for (const auto& line : journal.take()) {
    if (line.ends_with(".ping")) pingLines.push_back(line);
  }
  EXPECT_THAT(pingLines, ElementsAre("b.ping", "b.ping", "a.ping"));
}

TEST_F(SchedulerTest, DelayedCallOfAnOperationWithAnArgumentIsRefused) {
  EXPECT_THROW(recorder->callLater("pingWith", 0.1), UnknownNameError);
}

TEST_F(SchedulerTest, CallStillRunsAfterItsObjectWasDeactivated) {
  recorder->callLater("ping", 0.1);
  object->setActive(false);
  run(0.2);
  EXPECT_EQ(pings(), 1);
}

TEST_F(SchedulerTest, CallDiesWithItsBehaviour) {
  recorder->callLater("ping", 0.1);
  object->destroy();
  run(0.3);
  EXPECT_EQ(engine().scheduler().pendingCallCount(), 0u);
}

TEST_F(SchedulerTest, CancelStopsOnlyTheNamedOperation) {
  auto& other = object->addComponent<Recorder>();
  recorder->callLater("ping", 0.1);
  recorder->callLater("deactivateTarget", 0.1);
  other.callLater("ping", 0.1);
  recorder->cancelCalls("deactivateTarget");
  EXPECT_FALSE(recorder->isCallPending("deactivateTarget"));
  EXPECT_TRUE(recorder->isCallPending("ping"));
  run(0.2);
  EXPECT_EQ(pings(), 1);
  EXPECT_EQ(other.pings, 1);
}

TEST_F(SchedulerTest, UnregisteredOperationIsAnErrorAtOnce) {
  // The name is checked when the call is made, not when it falls due, so the error comes before
  // any frame and nothing is left queued.
  EXPECT_THROW(recorder->callLater("noSuchOperation", 1.0), UnknownNameError);
  EXPECT_EQ(engine().scheduler().pendingCallCount(), 0u);
}

Routine countFrames(int& frames) {
  for (;;) {
    // The count goes up after each resumption, so starting the routine adds nothing by itself. The
    // loop has no end of its own: the routine runs until something stops it.
    co_await nextFrame();
    ++frames;
  }
}

Routine waitThen(double seconds, TimeDomain domain, bool& finished) {
  co_await (domain == TimeDomain::Real ? waitRealSeconds(seconds) : waitSeconds(seconds));
  finished = true;
}

TEST_F(SchedulerTest, RoutineResumesOnceAFrameAndStopsWhenItsObjectIsDeactivated) {
  int frames = 0;
  recorder->startRoutine(countFrames(frames));
  step(3);
  EXPECT_EQ(frames, 3);
  object->setActive(false);
  step(3);
  EXPECT_EQ(frames, 3);
  object->setActive(true);
  step(3);
  EXPECT_EQ(frames, 3) << "a stopped routine does not come back with its object";
  EXPECT_EQ(engine().scheduler().runningRoutineCount(), 0u);
}

TEST_F(SchedulerTest, RoutineStopsWhenItsObjectIsDestroyed) {
  int frames = 0;
  recorder->startRoutine(countFrames(frames));
  object->destroy();
  // Of these three frames only the first still resumes the routine, so destroy() does not end it
  // on the spot.
  step(3);
  EXPECT_EQ(frames, 1) << "the destroying frame still ran it";
  EXPECT_EQ(engine().scheduler().runningRoutineCount(), 0u);
}

TEST_F(SchedulerTest, ScaledWaitStandsStillWhilePausedAndRealWaitDoesNot) {
  bool scaledDone = false;
  bool realDone = false;
  recorder->startRoutine(waitThen(1.0, TimeDomain::Scaled, scaledDone));
  recorder->startRoutine(waitThen(1.0, TimeDomain::Real, realDone));
  engine().clock().setTimeScale(0.f);
  run(1.5);
  EXPECT_FALSE(scaledDone);
  EXPECT_TRUE(realDone);
  engine().clock().setTimeScale(1.f);
  run(1.1);
  EXPECT_TRUE(scaledDone);
}

TEST_F(SchedulerTest, WaitUntilPollsOnceAFrame) {
  bool ready = false;
  bool finished = false;
  // The flags are passed as parameters because a coroutine keeps its parameters but not its
  // lambda's captures. The lambda is a temporary, gone after this statement, and captures would
  // dangle at the first resumption.
  recorder->startRoutine([](bool& ready, bool& finished) -> Routine {
    co_await waitUntil([&ready] { return ready; });
    finished = true;
  }(ready, finished));
  step(5);
  EXPECT_FALSE(finished);
  ready = true;
  step();
  EXPECT_TRUE(finished);
}

TEST_F(SchedulerTest, StopRoutineStopsOnlyThatRoutine) {
  int first = 0;
  int second = 0;
  const auto id = recorder->startRoutine(countFrames(first));
  recorder->startRoutine(countFrames(second));
  step();
  recorder->stopRoutine(id);
  step(2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 3);
}

TEST_F(SchedulerTest, RoutineOnAnInactiveObjectDoesNotStart) {
  int frames = 0;
  object->setActive(false);
  // An id of 0 means that no routine was started.
  EXPECT_EQ(recorder->startRoutine(countFrames(frames)), 0u);
  EXPECT_TRUE(engine().log().contains("not started"));
}

}  // namespace
}  // namespace curbside::test
