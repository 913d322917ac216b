#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/scenario/scenario_language.h"
#include "app/scenario/scenario_parser.h"
#include "app/scenario/scenario_runner.h"
#include "engine/core/type_builder.h"
#include "engine/ui/register_ui_types.h"
#include "support/engine_fixture.h"

namespace curbside::test {

// A behaviour with fields and operations of every argument kind.
class Counter : public Behaviour {
 public:
  int count = 0;
  float speed = 0.f;
  std::string label;
  bool flag = false;

  void bump() { ++count; }
  void add(int amount) { count += amount; }
  void setSpeed(float value) { speed = value; }
  void setLabel(std::string text) { label = std::move(text); }
  void setFlag(bool value) { flag = value; }

  static void registerType(TypeRegistry& types) {
    types.add<Counter>("Counter")
        .field("count", &Counter::count)
        .field("speed", &Counter::speed)
        .field("label", &Counter::label)
        .field("flag", &Counter::flag)
        .operation("bump", &Counter::bump)
        .operation("add", &Counter::add)
        .operation("setSpeed", &Counter::setSpeed)
        .operation("setLabel", &Counter::setLabel)
        .operation("setFlag", &Counter::setFlag);
  }
};

// Counts its frames, and the frames during which Space is held.
class Ticker : public Behaviour {
 public:
  int frames = 0;
  int spaceFrames = 0;

  void onFrame() override {
    ++frames;
    if (engine().input().keyHeld(Key::Space)) ++spaceFrames;
  }

  static void registerType(TypeRegistry& types) {
    types.add<Ticker>("Ticker").field("frames", &Ticker::frames).field("spaceFrames", &Ticker::spaceFrames);
  }
};

// An engine with the UI types and the two behaviours above, a scenario language over it, and a loop that runs a
// script the way a runtime does, with frames of 1/60 s.
class ScenarioFixture : public EngineFixture {
 protected:
  static constexpr int kFrameLimit = 2000;

  void registerTypes(TypeRegistry& types) override {
    registerUiTypes(types);
    Counter::registerType(types);
    Ticker::registerType(types);
  }

  app::ScenarioLanguage& language() {
    if (!language_) language_ = std::make_unique<app::ScenarioLanguage>(engine());
    return *language_;
  }

  app::Scenario parse(std::string_view text) { return app::parseScenario(text, "test.scn", language()); }

  // Runs `text` to its end (or the frame limit) and returns its exit code; frames() tells how many ran.
  int runScript(std::string_view text) {
    runner_ = std::make_unique<app::ScenarioRunner>(language(), parse(text));
    frames_ = 0;
    while (true) {
      runner_->beforeFrame();
      if (runner_->finished() || frames_ == kFrameLimit) break;
      engine().frame(1.0 / 60.0);
      ++frames_;
      runner_->afterFrame();
    }
    return runner_->exitCode();
  }

  int frames() const { return frames_; }
  app::ScenarioRunner& runner() { return *runner_; }

 private:
  std::unique_ptr<app::ScenarioLanguage> language_;
  std::unique_ptr<app::ScenarioRunner> runner_;
  int frames_ = 0;
};

}  // namespace curbside::test
