/*
 * Turns a frame count into a step that ends after that many afterFrame calls, without looking at
 * any clock.
 */
#include "app/driver/frames_command.h"

#include <cmath>
#include <memory>

#include "app/scenario/scenario_arguments.h"
#include "app/scenario/scenario_error.h"
#include "app/scenario/scenario_language.h"

namespace curbside::app {

namespace {

class FramesStep : public ScenarioStep {
 public:
  explicit FramesStep(int count) : count_(count) {}

  StepStatus begin(StepContext& /*context*/) override {
    passed_ = 0;
    return StepStatus::Running;
  }
  StepStatus afterFrame(StepContext& /*context*/) override {
    // With a count of 3, the first two calls answer Running and the third Done.
    return ++passed_ >= count_ ? StepStatus::Done : StepStatus::Running;
  }

 private:
  int count_;
  int passed_ = 0;
};

std::unique_ptr<ScenarioStep> parseFrames(ScenarioArguments& arguments) {
  const double count = arguments.number("a number of frames");
  // NaN is refused because it never equals its own floor, and the upper bound keeps the cast to
  // int in range.
  if (count < 1.0 || count != std::floor(count) || count > 1e7) {
    throw ScenarioError("frames takes a whole number of frames, 1 or more");
  }
  return std::make_unique<FramesStep>(static_cast<int>(count));
}

}  // namespace

void addFramesCommand(ScenarioLanguage& language) { language.addCommand("frames", parseFrames); }

}  // namespace curbside::app
