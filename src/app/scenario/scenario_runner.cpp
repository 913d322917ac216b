#include "app/scenario/scenario_runner.h"

#include "app/scenario/scenario_language.h"

namespace curbside::app {

ScenarioRunner::ScenarioRunner(ScenarioLanguage& language, Scenario scenario)
    : language_(language),
      scenario_(std::move(scenario)),
      context_(language.engine(), language.console(), scenario_.source) {}

void ScenarioRunner::beforeFrame() { advance(); }

void ScenarioRunner::afterFrame() {
  if (finished_ || !running_) return;
  if (scenario_.lines[next_].step->afterFrame(context_) == StepStatus::Done) {
    running_ = false;
    ++next_;
  }
  advance();
}

void ScenarioRunner::advance() {
  while (!finished_) {
    if (context_.stopped() || context_.ended() || next_ == scenario_.lines.size()) return finish();
    if (running_) return;
    ScenarioLine& line = scenario_.lines[next_];
    context_.enterLine(line.number);
    running_ = line.step->begin(context_) == StepStatus::Running;
    if (!running_ && !context_.stopped()) ++next_;
  }
}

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
