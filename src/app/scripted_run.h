#pragma once

#include <filesystem>
#include <optional>

#include "app/command_line.h"
#include "app/scenario/scenario_language.h"
#include "app/scenario/scenario_runner.h"

namespace curbside {
class Engine;
}

namespace curbside::app {

// The scenario side of a run, the same for both runtimes: the language with every command the
// game offers, and the script when the command line names one. Add runtime-only commands to
// language() before load().
class ScriptedRun {
 public:
  // With `showPlan`, drive auto draws its plans on the ground.
  explicit ScriptedRun(Engine& engine, bool showPlan = false);

  ScenarioLanguage& language() { return language_; }
  // Reads and checks the command line's script, or makes the one-line script of its --drive (within its --seconds,
  // else within ten minutes); false, with the reasons on standard error, when it is refused. Without either the run
  // has no script.
  bool load(const CommandLine& options);

  // Around each engine frame. beforeFrame is false once the script has ended and no frame should run.
  bool beforeFrame();
  void afterFrame();

  // The exit code of the run: the script's verdict, 0 without a script.
  int verdict() const;
  bool scripted() const { return runner_.has_value(); }

 private:
  Engine* engine_;
  ScenarioLanguage language_;
  std::optional<ScenarioRunner> runner_;
};

}  // namespace curbside::app
