#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace curbside {
class Engine;
}

namespace curbside::app {

class ScenarioConsole;

// What a running step reaches: the engine, the console and the run's record of checks and failures.
class StepContext {
 public:
  StepContext(Engine& engine, ScenarioConsole& console, std::string source)
      : engine_(engine), console_(console), source_(std::move(source)) {}

  Engine& engine() const { return engine_; }
  // "demo.scn:12": the line being run.
  const std::string& location() const { return location_; }

  // "demo.scn:12: TEXT" on the console.
  void print(std::string_view text);
  // Counts a check. A failed one prints "check failed at demo.scn:12: WHAT" and the run goes on.
  void check(bool held, std::string_view what);
  // The step could not be done, as a player could not have done it: prints "step failed at demo.scn:12: WHY" and
  // the run stops after this step.
  void fail(std::string_view why);
  // The script ends after this step as if it had run to its last line.
  void endRun() { ended_ = true; }

  // The runner's side.
  void enterLine(int number) { location_ = source_ + ":" + std::to_string(number); }
  int checks() const { return checks_; }
  int failedChecks() const { return failedChecks_; }
  bool stopped() const { return stopped_; }
  bool ended() const { return ended_; }

 private:
  Engine& engine_;
  ScenarioConsole& console_;
  std::string source_;
  std::string location_;
  int checks_ = 0;
  int failedChecks_ = 0;
  bool stopped_ = false;
  bool ended_ = false;
};

enum class StepStatus { Running, Done };

// One line of a script. The runner begins it between two frames; a step that returns Running is told after every
// frame until it returns Done, and the next line begins at once, between the same two frames.
class ScenarioStep {
 public:
  virtual ~ScenarioStep() = default;
  virtual StepStatus begin(StepContext& context) = 0;
  virtual StepStatus afterFrame(StepContext& /*context*/) { return StepStatus::Done; }
};

// A step done in one go between two frames.
std::unique_ptr<ScenarioStep> instantStep(std::function<void(StepContext&)> run);

// Whether `elapsed` seconds have reached `limit`, forgiving the rounding of summed frame times (60 frames of
// 1/60 s reach 1 s).
bool timeReached(double elapsed, double limit);

// A step that lasts `seconds` of game time, and at least one frame so that what it starts is seen: wait, holding
// a key, holding a driving input. Game time stands still while the time scale is 0.
class TimedStep : public ScenarioStep {
 public:
  explicit TimedStep(double seconds) : seconds_(seconds) {}

  StepStatus begin(StepContext& context) final;
  StepStatus afterFrame(StepContext& context) final;

 protected:
  // Before the first frame, and after the last.
  virtual void start(StepContext& /*context*/) {}
  virtual void finish(StepContext& /*context*/) {}

 private:
  double seconds_;
  double startTime_ = 0.0;
};

}  // namespace curbside::app
