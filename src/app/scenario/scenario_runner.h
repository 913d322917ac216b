#pragma once

#include <string>

#include "app/scenario/scenario_parser.h"
#include "app/scenario/scenario_step.h"

namespace curbside::app {

class ScenarioLanguage;

// Runs a parsed script over the engine's frames, the same way in either runtime:
//
//   ScenarioRunner runner(language, readScenarioFile(path, language));
//   while (true) {
//     runner.beforeFrame();
//     if (runner.finished()) break;
//     engine.frame(seconds);
//     runner.afterFrame();
//   }
//   return runner.exitCode();
//
// Lines run in order between frames, as many as need no frame; a line that spans frames (wait, key, until) holds
// the script until it is done. A failed check is reported and the run goes on; a step that could not be done
// (a refused press, a scene that does not load) stops the run.
class ScenarioRunner {
 public:
  // `language` (whose console the run writes to) must outlive the runner.
  ScenarioRunner(ScenarioLanguage& language, Scenario scenario);
  ScenarioRunner(const ScenarioRunner&) = delete;
  ScenarioRunner& operator=(const ScenarioRunner&) = delete;

  // Runs lines up to the next one that needs frames to pass. Call before every frame.
  void beforeFrame();
  // Tells the running line that a frame passed, and runs on when it is done. Call after every frame.
  void afterFrame();

  // The script ran to its end, reached `quit`, or was stopped by a failed step.
  bool finished() const { return finished_; }
  // 0 only when the script ran to its end (or `quit`) and every check held; 1 otherwise, also while unfinished.
  int exitCode() const;
  int checks() const { return context_.checks(); }
  int failedChecks() const { return context_.failedChecks(); }
  // "demo.scn:7": the line running, next to run, or where a failed step stopped the run; "demo.scn:end" past the
  // last line.
  std::string position() const;

 private:
  void advance();
  void finish();

  ScenarioLanguage& language_;
  Scenario scenario_;
  StepContext context_;
  std::size_t next_ = 0;
  bool running_ = false;
  bool finished_ = false;
};

}  // namespace curbside::app
