/*
 * Ties the command line to a scenario runner: load creates the runner when a script is asked for,
 * the two frame hooks drive it, and verdict takes the exit code from it. Without a runner the
 * hooks let frames go on.
 */
#include "app/scripted_run.h"

#include <cstdio>

#include "app/driver/driver_commands.h"
#include "app/scenario/scenario_error.h"
#include "app/scenario/scenario_parser.h"
#include "engine/core/engine.h"

namespace curbside::app {

namespace {
constexpr double kDriveSeconds = 600.0;
}  // namespace

ScriptedRun::ScriptedRun(Engine& engine, bool showPlan) : engine_(&engine), language_(engine) {
  registerDriverCommands(language_, showPlan);
}

bool ScriptedRun::load(const CommandLine& options) {
  try {
    if (!options.scenario.empty()) {
      runner_.emplace(language_, readScenarioFile(options.scenario, language_));
    } else if (!options.drive.empty()) {
      // Without --seconds the line ends in "within 600.000000", as std::to_string writes six
      // decimals.
      const std::string line =
          "drive " + options.drive + " within " + std::to_string(options.seconds.value_or(kDriveSeconds));
      runner_.emplace(language_, parseScenario(line, "--drive", language_));
    }
  } catch (const ScenarioError& error) {
    std::fprintf(stderr, "curbside: %s\n", error.what());
    return false;
  }
  return true;
}

bool ScriptedRun::beforeFrame() {
  if (!runner_) return true;
  runner_->beforeFrame();
  // Asked after the runner's own beforeFrame, so a script that ends there stops the run before
  // another frame.
  return !runner_->finished();
}

void ScriptedRun::afterFrame() {
  if (runner_) runner_->afterFrame();
}

int ScriptedRun::verdict() const {
  if (!runner_) return 0;
  if (!runner_->finished()) engine_->log().error("scenario stopped at " + runner_->position() + " before its end");
  return runner_->exitCode();
}

}  // namespace curbside::app
