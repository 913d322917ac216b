/*
 * Parses the drive command into a step that runs a driver until it finishes, fails or runs out of
 * time. Parsing reads the controls, and for a named route the route as well, so a bad file or an
 * unknown role throws before the step exists. RouteDriving and PlannedDriving offer DriveStep the
 * same start, driver and failed, so one template serves both. The driver is created in begin,
 * asked to act there and after each frame, and destroyed once the step is done.
 */
#include "app/driver/drive_command.h"

#include <memory>
#include <optional>

#include "app/driver/automatic_driver.h"
#include "app/driver/driving_controls.h"
#include "app/driver/planned_driver.h"
#include "app/driver/route.h"
#include "app/planner/reeds_shepp.h"
#include "app/scenario/scenario_arguments.h"
#include "app/scenario/scenario_error.h"
#include "app/scenario/scenario_language.h"
#include "app/scenario/scenario_value.h"
#include "engine/core/engine.h"

namespace curbside::app {

namespace {

// Stands where a route name would, so a route file of this name cannot be driven.
constexpr const char* kPlannedDriving = "auto";

// DriverHands::click answers false for an unknown role just as for a button that cannot be pressed
// yet, so a misspelt role has to be caught here.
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

// Either driver: by a route, or by its own plans.
struct RouteDriving {
  Route route;
  std::unique_ptr<AutomaticDriver> driver;

  void start(Engine& engine, const DrivingControls& controls) {
    driver = std::make_unique<AutomaticDriver>(engine, route, controls);
  }
  // Only the time limit can fail a drive by a route.
  bool failed() const { return false; }
};

struct PlannedDriving {
  bool showPlan = false;
  std::unique_ptr<PlannedDriver> driver;

  void start(Engine& engine, const DrivingControls& controls) {
    driver = std::make_unique<PlannedDriver>(engine, controls, showPlan);
  }
  // Needs the driver, so it may be asked only after start and before look resets it.
  bool failed() const { return driver->failed(); }
};

template <class Driving>
class DriveStep : public ScenarioStep {
 public:
  DriveStep(std::string name, Driving driving, DrivingControls controls, double limit)
      : name_(std::move(name)), driving_(std::move(driving)), controls_(std::move(controls)), limit_(limit) {}

  StepStatus begin(StepContext& context) override {
    startTime_ = context.engine().clock().realTime();
    driving_.start(context.engine(), controls_);
    return look(context);
  }

  StepStatus afterFrame(StepContext& context) override { return look(context); }

 private:
  StepStatus look(StepContext& context) {
    const std::string what = "drive " + name_;
    // The driver acts before the clock is looked at, so one that finishes on the very frame the
    // limit is reached still passes.
    if (driving_.driver->act()) {
      driving_.driver.reset();  // a finished step holds nothing for the rest of the script, which may be long
      context.check(true, what);
      return StepStatus::Done;
    }
    const bool late = timeReached(context.engine().clock().realTime() - startTime_, limit_);
    // Giving up ends the step without waiting for the limit. The message then reads "drive auto
    // (...)", while a late one reads "drive auto within N s (stopped ...)".
    if (!late && !driving_.failed()) return StepStatus::Running;
    // Has to be read before the reset below destroys the driver.
    const std::string stoppedAt = driving_.driver->where();
    driving_.driver.reset();  // lets go of everything it held
    context.check(false, what + (late ? " within " + formatNumber(limit_) + " s (stopped " : " (") + stoppedAt + ")");
    return StepStatus::Done;
  }

  std::string name_;
  Driving driving_;
  DrivingControls controls_;
  double limit_;
  double startTime_ = 0.0;
};

std::unique_ptr<ScenarioStep> parseDrive(ScenarioArguments& arguments, bool showPlan) {
  const std::string name = arguments.word("a route name or auto");
  arguments.expect("within");
  const double limit = arguments.seconds();
  const auto& assets = arguments.engine().settings().assetsDir;
  DrivingControls controls = DrivingControls::read(controlsFile(assets));
  if (name == kPlannedDriving) {
    // DrivingControls::read does not insist on this role, since driving by a route can do without
    // it.
    if (!controls.has(DrivingControls::kReverse)) {
      throw ScenarioError("drive auto needs the control '" + std::string(DrivingControls::kReverse) +
                          "'; controls: " + controls.roleList());
    }
    openCurvesAhead();  // the scene loads meanwhile
    return std::make_unique<DriveStep<PlannedDriving>>(name, PlannedDriving{showPlan, {}}, std::move(controls), limit);
  }
  Route route = readRoute(routeFile(assets, name), name);
  requireKnownControls(route, controls);
  return std::make_unique<DriveStep<RouteDriving>>(name, RouteDriving{std::move(route), {}}, std::move(controls),
                                                   limit);
}

}  // namespace

void addDriveCommand(ScenarioLanguage& language, bool showPlan) {
  // Captures showPlan by value because the parser runs later, after this function has returned.
  language.addCommand("drive", [showPlan](ScenarioArguments& arguments) { return parseDrive(arguments, showPlan); });
}

}  // namespace curbside::app
