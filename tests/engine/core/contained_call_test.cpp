/*
 * Makes one chosen call of a behaviour throw and checks that the engine catches it, logs it once
 * with the object, component and call, and keeps running. The scene holds the faulty behaviour, a
 * witness that journals its frames, and a clicker bound to an operation of the faulty one. A
 * failing lifecycle moment disables its behaviour, whereas a failing operation or routine does
 * not. The name of the failing call is written into the scene text, so it is in place before
 * onLoad runs.
 */
#include "engine/core/contained_call.h"

#include <gmock/gmock.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/operation_call.h"
#include "support/engine_fixture.h"
#include "support/recorder.h"

namespace curbside::test {
namespace {

using ::testing::HasSubstr;

// Throws from the one call named by `failIn`, and counts how often each call reached it.
class Faulty : public Behaviour {
 public:
  std::string failIn;
  std::map<std::string, int> calls;

  void onLoad() override { visit("onLoad"); }
  void onEnable() override { visit("onEnable"); }
  void onStart() override { visit("onStart"); }
  void onFrame() override { visit("onFrame"); }
  void onLateFrame() override { visit("onLateFrame"); }
  void onPhysicsStep() override { visit("onPhysicsStep"); }
  void onQuit() override { visit("onQuit"); }
  void explode() { visit("explode"); }
  void startFailingRoutine() { startRoutine(failLater()); }

  static void registerType(TypeRegistry& types) {
    types.add<Faulty>("Faulty")
        .field("failIn", &Faulty::failIn)
        .operation("explode", &Faulty::explode)
        .operation("startFailingRoutine", &Faulty::startFailingRoutine);
  }

 private:
  // Counts before it throws, so the failing call is included in the count.
  void visit(const std::string& call) {
    ++calls[call];
    if (call == failIn) throw std::out_of_range("index 4 is past the end");
  }
  Routine failLater() {
    // Waiting a frame first makes the exception come out when the engine resumes the routine, not
    // inside startRoutine().
    co_await nextFrame();
    visit("routine");
  }
};

// What a button does with its bindings when it is clicked.
class Clicker : public Behaviour {
 public:
  std::vector<OperationCall> onClick;
  void click() {
    // Passes itself and the field's name, which the log needs to say who made the failing call.
    for (const OperationCall& call : onClick) call.invokeFor(*this, "onClick");
  }
  static void registerType(TypeRegistry& types) { types.add<Clicker>("Clicker").field("onClick", &Clicker::onClick); }
};

class ContainedCallTest : public EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    Faulty::registerType(types);
    Recorder::registerType(types);
    Clicker::registerType(types);
  }
  void loadWithFaultIn(const std::string& call) {
    // The call's name is pasted between quotes in the JSON, so it must not contain quotes or
    // backslashes. The id "broken" is what the clicker's binding refers to.
    loadScene("Faults", R"({"objects": [
      {"name": "Panel", "children": [{"id": "broken", "name": "Broken", "components": [{"type": "Faulty", "failIn": ")" +
                            call + R"("}]}]},
      {"name": "Witness", "components": [{"type": "Recorder", "label": "w"}]},
      {"name": "Press", "components": [{"type": "Clicker",
        "onClick": [{"target": {"ref": "broken"}, "operation": "explode"}]}]}
    ]})");
  }
  Faulty& faulty() { return *scene().find("Panel/Broken")->getComponent<Faulty>(); }
  const Log& log() { return engine().log(); }

  JournalScope journal;
};

struct MomentCase {
  const char* call;
  bool disables;  // a failing lifecycle moment takes its behaviour out; a failing operation does not
};

class ContainedMomentTest : public ContainedCallTest, public ::testing::WithParamInterface<MomentCase> {};

TEST_P(ContainedMomentTest, OneLineNamesObjectComponentAndCallAndTheFrameLoopRuns) {
  const MomentCase& moment = GetParam();
  loadWithFaultIn(moment.call);
  step(3);
  // The engine does not call these two on its own, so they are started here and the next five
  // frames run them. The conversion to std::string compares the text; == on two C strings would
  // compare addresses.
  if (std::string(moment.call) == "explode") faulty().callLater("explode", 0.0);
  if (std::string(moment.call) == "routine") faulty().startFailingRoutine();
  step(5);

  const std::string expected = std::string("'Panel/Broken' Faulty.") + moment.call + " failed: index 4 is past the end";
  int lines = 0;
  // The comparison adds 1 for a matching line and 0 otherwise.
  for (const Log::Line& line : log().history()) lines += line.text.find(expected) != std::string::npos;
  EXPECT_EQ(lines, 1) << "one line for the one failure";
  EXPECT_EQ(faulty().enabled(), !moment.disables);
  EXPECT_EQ(log().contains("the behaviour is disabled"), moment.disables);
  // The others go on: the witness saw every frame.
  int witnessFrames = 0;
  for (const std::string& entry : journal.lines) witnessFrames += entry == "w.frame";
  // Three frames before the trigger and five after it make 8. One lost frame, even the one with
  // the failure, would show.
  EXPECT_EQ(witnessFrames, 8);
}

INSTANTIATE_TEST_SUITE_P(Calls, ContainedMomentTest,
                         ::testing::Values(MomentCase{"onLoad", true}, MomentCase{"onEnable", true},
                                           MomentCase{"onStart", true}, MomentCase{"onFrame", true},
                                           MomentCase{"onLateFrame", true}, MomentCase{"onPhysicsStep", true},
                                           MomentCase{"explode", false}, MomentCase{"routine", false}),
                         [](const auto& info) { return std::string(info.param.call); });

// The first throw disables the behaviour, so the nine frames that follow must not reach it.
TEST_F(ContainedCallTest, AFailingFrameRunsOnceAndNeverAgain) {
  loadWithFaultIn("onFrame");
  step(10);
  EXPECT_EQ(faulty().calls["onFrame"], 1);
}

// Both clicks must reach the operation: a failure neither removes the binding nor disables the
// caller. The log line names the caller first and the failing operation after the arrow.
TEST_F(ContainedCallTest, AFailingBoundOperationIsNamedWithItsCallerAndTheCallerStillWorks) {
  loadWithFaultIn("explode");
  step();
  Clicker& press = *scene().find("Press")->getComponent<Clicker>();
  press.click();
  press.click();
  EXPECT_TRUE(log().contains("'Press' Clicker.onClick -> Faulty.explode failed: index 4 is past the end"));
  EXPECT_EQ(faulty().calls["explode"], 2);
  EXPECT_TRUE(press.enabled());
}

TEST_F(ContainedCallTest, AFailingOnQuitStillSavesThePreferences) {
  loadWithFaultIn("onQuit");
  step();
  // The test never asks for a save, so the value can survive the restart only if quit() goes on to
  // save after the exception.
  engine().preferences().setInt("coins", 250);
  engine().quit();
  EXPECT_TRUE(log().contains("Faulty.onQuit failed"));
  restartEngine();
  EXPECT_EQ(engine().preferences().getInt("coins"), 250);
}

}  // namespace
}  // namespace curbside::test
