/*
 * Builds the script's basic commands in two stages. While the script is parsed, a command's parser
 * takes its words from the arguments and returns a step; the step does its work later, when the
 * run reaches it. Commands that act at one moment wrap a callback with instantStep, while wait and
 * until return steps that can last over several frames. Outcomes go to the StepContext as checks,
 * failures, printed lines or a request to end the run.
 */
#include "app/scenario/script_commands.h"

#include "app/scenario/scenario_arguments.h"
#include "app/scenario/scenario_language.h"
#include "engine/core/engine.h"
#include "engine/core/load_context.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace curbside::app {

namespace {

std::string withFound(const std::string& what, const ScenarioValue& found) {
  return what + " (found " + found.text() + ")";
}

class UntilStep : public ScenarioStep {
 public:
  UntilStep(Comparison comparison, double limit) : comparison_(std::move(comparison)), limit_(limit) {}

  StepStatus begin(StepContext& context) override {
    startTime_ = context.engine().clock().realTime();
    ScenarioValue found;
    // A comparison that holds already passes here, without waiting for a frame.
    if (!comparison_.holdsNow(found)) return StepStatus::Running;
    context.check(true, comparison_.describe());
    return StepStatus::Done;
  }

  StepStatus afterFrame(StepContext& context) override {
    ScenarioValue found;
    const bool held = comparison_.holdsNow(found);
    // The comparison is read before the time is tested, so one that first holds on the frame where
    // the limit runs out still passes. On a timeout held is false, which makes the check below
    // fail.
    if (!held && !timeReached(context.engine().clock().realTime() - startTime_, limit_)) return StepStatus::Running;
    context.check(held, withFound(comparison_.describe() + " within " + formatNumber(limit_) + " s", found));
    return StepStatus::Done;
  }

 private:
  Comparison comparison_;
  double limit_;
  double startTime_ = 0.0;
};

std::unique_ptr<ScenarioStep> parseLoad(ScenarioArguments& arguments) {
  std::string scene = arguments.word("a scene name");
  arguments.engine().scenes().readAhead(scene);  // parsed on other threads while the run gets to the step
  return instantStep([scene = std::move(scene)](StepContext& context) {
    try {
      context.engine().scenes().loadNow(scene);
    } catch (const LoadError& error) {
      context.fail("scene '" + scene + "' not loaded: " + error.what());
    }
  });
}

std::unique_ptr<ScenarioStep> parseWait(ScenarioArguments& arguments) {
  return std::make_unique<TimedStep>(arguments.seconds());
}

std::unique_ptr<ScenarioStep> parseUntil(ScenarioArguments& arguments) {
  // Taken in a statement of its own because words are consumed in order: the comparison, then
  // "within", then the seconds.
  Comparison comparison = arguments.comparison();
  arguments.expect("within");
  return std::make_unique<UntilStep>(std::move(comparison), arguments.seconds());
}

std::unique_ptr<ScenarioStep> parsePrint(ScenarioArguments& arguments) {
  return instantStep([query = arguments.value()](StepContext& context) {
    // The value is read when the step runs, so the line shows it as it is then, not as it was at
    // parsing.
    context.print(query.description + " = " + query.read().text());
  });
}

std::unique_ptr<ScenarioStep> parseCheck(ScenarioArguments& arguments) {
  return instantStep([comparison = arguments.comparison()](StepContext& context) {
    ScenarioValue found;
    const bool held = comparison.holdsNow(found);
    context.check(held, withFound(comparison.describe(), found));
  });
}

std::unique_ptr<ScenarioStep> parseQuit(ScenarioArguments& /*arguments*/) {
  return instantStep([](StepContext& context) { context.endRun(); });
}

}  // namespace

void addScriptCommands(ScenarioLanguage& language) {
  language.addCommand("load", parseLoad);
  language.addCommand("wait", parseWait);
  language.addCommand("until", parseUntil);
  language.addCommand("print", parsePrint);
  language.addCommand("check", parseCheck);
  language.addCommand("quit", parseQuit);
}

}  // namespace curbside::app
