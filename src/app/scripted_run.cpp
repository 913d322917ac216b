#include "app/scripted_run.h"

#include <cstdio>

#include "app/driver/driver_commands.h"
#include "app/scenario/scenario_error.h"
#include "app/scenario/scenario_parser.h"
#include "engine/core/engine.h"

namespace curbside::app {

ScriptedRun::ScriptedRun(Engine& engine) : engine_(&engine), language_(engine) { registerDriverCommands(language_); }

bool ScriptedRun::load(const std::filesystem::path& file) {
  try {
    runner_.emplace(language_, readScenarioFile(file, language_));
  } catch (const ScenarioError& error) {
    std::fprintf(stderr, "curbside: %s\n", error.what());
    return false;
  }
  return true;
}

bool ScriptedRun::beforeFrame() {
  if (!runner_) return true;
  runner_->beforeFrame();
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
