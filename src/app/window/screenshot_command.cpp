/*
 * Adds a script command that asks the window session for a screenshot and waits, frame by frame,
 * until the session's callback has reported the outcome.
 */
#include "app/window/screenshot_command.h"

#include <memory>
#include <optional>
#include <string>

#include "app/scenario/scenario_arguments.h"
#include "app/scenario/scenario_language.h"
#include "app/window/window_session.h"

namespace curbside::app {

namespace {

class ScreenshotStep : public ScenarioStep {
 public:
  ScreenshotStep(WindowSession& session, std::string file) : session_(session), file_(std::move(file)) {}

  StepStatus begin(StepContext& /*context*/) override {
    // Two levels of emptiness are told apart: no value means the session has not answered yet,
    // while an empty string means it answered without an error.
    outcome_ = std::make_shared<std::optional<std::string>>();
    session_.requestScreenshot(file_, [outcome = outcome_](const std::string& error) { *outcome = error; });
    // Stays running even if the callback has already answered, as the outcome is read only in
    // afterFrame.
    return StepStatus::Running;
  }

  StepStatus afterFrame(StepContext& context) override {
    if (!outcome_->has_value()) return StepStatus::Running;
    if (!outcome_->value().empty()) context.fail(outcome_->value());
    return StepStatus::Done;
  }

 private:
  WindowSession& session_;
  std::string file_;
  // Shared with the session's callback, which may outlive a run stopped early.
  std::shared_ptr<std::optional<std::string>> outcome_;
};

}  // namespace

void addScreenshotCommand(ScenarioLanguage& language, WindowSession& session) {
  // The session is captured by reference and passed on to the steps, so it must outlive both the
  // command and them.
  language.addCommand("screenshot", [&session](ScenarioArguments& words) -> std::unique_ptr<ScenarioStep> {
    std::string file = words.word("a PNG file to write");
    return std::make_unique<ScreenshotStep>(session, std::move(file));
  });
}

}  // namespace curbside::app
