/*
 * Drives a script through one loop, advance(), which both frame hooks lead into. next_ is the
 * index of the current line, and running_ says that this line has begun and waits for frames.
 * beforeFrame() begins lines; afterFrame() tells the waiting one that a frame passed and, once it
 * is done, begins those that follow before the next frame. Failures and `quit` are flags in the
 * context, which the loop reads before it begins another line.
 */
#include "app/scenario/scenario_runner.h"

#include <exception>

#include "app/scenario/scenario_language.h"

namespace curbside::app {

namespace {

// A step that throws (a value the game cannot print, a file the script names that cannot be read) stops the
// script at its line, like a failed step, and the run ends in order.
template <class Work>
StepStatus guarded(StepContext& context, Work&& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    context.fail(error.what());
    return StepStatus::Done;
  }
}

}  // namespace

// The source name is read from the member, as the parameter has been moved from; this relies on
// scenario_ being declared before context_.
ScenarioRunner::ScenarioRunner(ScenarioLanguage& language, Scenario scenario)
    : language_(language),
      scenario_(std::move(scenario)),
      context_(language.engine(), language.console(), scenario_.source) {}

void ScenarioRunner::beforeFrame() { advance(); }

void ScenarioRunner::afterFrame() {
  if (finished_ || !running_) return;
  ScenarioStep& step = *scenario_.lines[next_].step;
  if (guarded(context_, [&] { return step.afterFrame(context_); }) == StepStatus::Done) {
    running_ = false;
    ++next_;
  }
  advance();
}

void ScenarioRunner::advance() {
  while (!finished_) {
    // Tested ahead of running_, so a step that fails or ends the run while returning Running gets
    // no further frames.
    if (context_.stopped() || context_.ended() || next_ == scenario_.lines.size()) return finish();
    if (running_) return;
    ScenarioLine& line = scenario_.lines[next_];
    // Must precede begin(), since whatever the step prints or reports carries this location.
    context_.enterLine(line.number);
    running_ = guarded(context_, [&] { return line.step->begin(context_); }) == StepStatus::Running;
    // A step that fails in begin() leaves next_ on its own line, so position() still names it.
    if (!running_ && !context_.stopped()) ++next_;
  }
}

// Setting finished_ ends the loop in advance(), so the summary is written once. With 5 checks and
// 2 failed it says "3 of 5 checks held".
void ScenarioRunner::finish() {
  finished_ = true;
  const std::string tally =
      std::to_string(checks() - failedChecks()) + " of " + std::to_string(checks()) + " checks held";
  if (context_.stopped()) {
    language_.console().info("scenario " + scenario_.source + " stopped at " + context_.location() + "; " + tally);
  } else {
    language_.console().info("scenario " + scenario_.source + " ran to its end; " + tally);
  }
}

int ScenarioRunner::exitCode() const {
  return finished_ && !context_.stopped() && context_.failedChecks() == 0 ? 0 : 1;
}

std::string ScenarioRunner::position() const {
  if (next_ >= scenario_.lines.size()) return scenario_.source + ":end";
  return scenario_.source + ":" + std::to_string(scenario_.lines[next_].number);
}

}  // namespace curbside::app
