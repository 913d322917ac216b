/*
 * Records what steps report and supplies the two common kinds of step. A check is counted and the
 * script goes on, while a failure raises a flag that the runner reads after the step returns.
 * Timed steps measure against the engine's clock.
 */
#include "app/scenario/scenario_step.h"

#include "app/scenario/scenario_console.h"
#include "engine/core/engine.h"

namespace curbside::app {

namespace {

// A 1 s step whose frames sum to 0.9999999 ends on that frame; without the slack it would take one
// more.
constexpr double kTimeSlack = 1e-6;  // seconds; far below any frame step

class InstantStep : public ScenarioStep {
 public:
  explicit InstantStep(std::function<void(StepContext&)> run) : run_(std::move(run)) {}
  StepStatus begin(StepContext& context) override {
    run_(context);
    return StepStatus::Done;
  }

 private:
  std::function<void(StepContext&)> run_;
};

}  // namespace

void StepContext::print(std::string_view text) { console_.info(location_ + ": " + std::string(text)); }

void StepContext::check(bool held, std::string_view what) {
  ++checks_;
  if (held) return;
  ++failedChecks_;
  console_.error("check failed at " + location_ + ": " + std::string(what));
}

// This raises a flag but does not leave the step: code after the call still runs unless the step
// returns.
void StepContext::fail(std::string_view why) {
  stopped_ = true;
  console_.error("step failed at " + location_ + ": " + std::string(why));
}

std::unique_ptr<ScenarioStep> instantStep(std::function<void(StepContext&)> run) {
  return std::make_unique<InstantStep>(std::move(run));
}

bool timeReached(double elapsed, double limit) { return elapsed + kTimeSlack >= limit; }

StepStatus TimedStep::begin(StepContext& context) {
  startTime_ = context.engine().clock().time();
  start(context);
  return StepStatus::Running;
}

// The limit is tested between frames, so a step can overrun: at 0.4 s a frame, a 1 s step ends at
// 1.2 s.
StepStatus TimedStep::afterFrame(StepContext& context) {
  if (!timeReached(context.engine().clock().time() - startTime_, seconds_)) return StepStatus::Running;
  finish(context);
  return StepStatus::Done;
}

}  // namespace curbside::app
