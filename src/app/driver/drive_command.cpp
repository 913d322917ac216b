#include "app/driver/drive_command.h"

#include <memory>
#include <optional>

#include "app/driver/automatic_driver.h"
#include "app/driver/driving_controls.h"
#include "app/driver/route.h"
#include "app/scenario/scenario_arguments.h"
#include "app/scenario/scenario_error.h"
#include "app/scenario/scenario_language.h"
#include "app/scenario/scenario_value.h"
#include "engine/core/engine.h"

namespace curbside::app {

namespace {

void requireKnownControls(const Route& route, const DrivingControls& controls) {
  auto require = [&](const std::string& role) {
    if (!controls.has(role)) {
      throw ScenarioError("route '" + route.name + "' names the unknown control '" + role +
                          "'; controls: " + controls.roleList());
    }
  };
  for (const std::string& role : route.start) require(role);
  for (const RoutePoint& point : route.points) {
    for (const std::string& role : point.press) require(role);
  }
}

class DriveStep : public ScenarioStep {
 public:
  DriveStep(Route route, DrivingControls controls, double limit)
      : route_(std::move(route)), controls_(std::move(controls)), limit_(limit) {}

  StepStatus begin(StepContext& context) override {
    startTime_ = context.engine().clock().realTime();
    driver_.emplace(context.engine(), route_, controls_);
    return look(context);
  }

  StepStatus afterFrame(StepContext& context) override { return look(context); }

 private:
  StepStatus look(StepContext& context) {
    const std::string what = "drive " + route_.name;
    if (driver_->act()) {
      driver_.reset();  // a finished step holds nothing for the rest of the script, which may be long
      context.check(true, what);
      return StepStatus::Done;
    }
    if (!timeReached(context.engine().clock().realTime() - startTime_, limit_)) return StepStatus::Running;
    const std::string stoppedAt = driver_->where();
    driver_.reset();  // lets go of everything it held
    context.check(false, what + " within " + formatNumber(limit_) + " s (stopped " + stoppedAt + ")");
    return StepStatus::Done;
  }

  Route route_;
  DrivingControls controls_;
  double limit_;
  double startTime_ = 0.0;
  std::optional<AutomaticDriver> driver_;
};

std::unique_ptr<ScenarioStep> parseDrive(ScenarioArguments& arguments) {
  const std::string name = arguments.word("a route name");
  arguments.expect("within");
  const double limit = arguments.seconds();
  const auto& assets = arguments.engine().settings().assetsDir;
  Route route = readRoute(routeFile(assets, name), name);
  DrivingControls controls = DrivingControls::read(controlsFile(assets));
  requireKnownControls(route, controls);
  return std::make_unique<DriveStep>(std::move(route), std::move(controls), limit);
}

}  // namespace

void addDriveCommand(ScenarioLanguage& language) { language.addCommand("drive", parseDrive); }

}  // namespace curbside::app
