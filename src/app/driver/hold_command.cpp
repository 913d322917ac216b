/*
 * Parses pairs of input and value and holds the matching on-screen buttons through DriverHands for
 * a span of game time. The step first checks that every button it needs can be pressed, then
 * applies the inputs at once and again after each frame until the time is up. Steering is
 * corrected against the vehicle's present steering, while a pedal is pulsed by a running count of
 * the frames it is owed.
 */
#include "app/driver/hold_command.h"

#include <memory>
#include <optional>
#include <vector>

#include "app/driver/driver_hands.h"
#include "app/driver/driving_controls.h"
#include "app/driver/driving_laws.h"
#include "app/driver/route.h"
#include "app/scenario/scenario_arguments.h"
#include "app/scenario/scenario_error.h"
#include "app/scenario/scenario_language.h"
#include "engine/core/engine.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_system.h"

namespace curbside::app {

namespace {

enum class Input { Steer, Throttle, Brake };

struct HeldInput {
  Input input = Input::Steer;
  float value = 0.f;
  float dutyDue = 0.f;  // pedal-down frames owed so far, for a share below 1
};

// A pedal held for `value` of the frames (a share from 0 to 1): down in a frame once a whole frame is owed.
bool pedalDownNow(HeldInput& held) {
  // With a value of 0.4 the debt runs 0.4, 0.8, 1.2: the pedal goes down in the third frame and
  // 0.2 is carried over. The next two frames bring 0.6 and 1.0, so it is down again in the fifth,
  // two frames in five.
  held.dutyDue += held.value;
  // The small slack absorbs float rounding; a sum landing just under 1 would otherwise delay the
  // press by a frame.
  if (held.dutyDue < 1.f - 1e-4f) return false;
  held.dutyDue -= 1.f;
  return true;
}

class HoldStep : public ScenarioStep {
 public:
  HoldStep(std::vector<HeldInput> inputs, DrivingControls controls, double seconds)
      : inputs_(std::move(inputs)), controls_(std::move(controls)), seconds_(seconds) {}

  StepStatus begin(StepContext& context) override {
    startTime_ = context.engine().clock().time();
    hands_.emplace(context.engine(), controls_);
    // Steering asks for both of its buttons, even when the value lies to one side. Nothing is
    // pressed until all roles have passed, so a failed hold leaves no button down.
    for (const HeldInput& held : inputs_) {
      for (const char* role : rolesOf(held.input)) {
        if (!hands_->canPress(role)) {
          context.fail(std::string("cannot hold ") + role + ": no button of it can be pressed");
          return StepStatus::Done;
        }
      }
    }
    // Pressing already here keeps the inputs down during the first frame, before afterFrame is
    // first called.
    apply(context.engine());
    return StepStatus::Running;
  }

  StepStatus afterFrame(StepContext& context) override {
    // The time is checked before applying, so nothing is pressed anew once the hold is over.
    if (!timeReached(context.engine().clock().time() - startTime_, seconds_)) {
      apply(context.engine());
      return StepStatus::Running;
    }
    hands_.reset();  // lets go
    return StepStatus::Done;
  }

 private:
  static std::vector<const char*> rolesOf(Input input) {
    switch (input) {
      case Input::Steer:
        return {DrivingControls::kSteerLeft, DrivingControls::kSteerRight};
      case Input::Throttle:
        return {DrivingControls::kThrottle};
      case Input::Brake:
        return {DrivingControls::kBrake};
    }
    return {};
  }

  void apply(Engine& engine) {
    for (HeldInput& held : inputs_) {
      if (held.input == Input::Steer) {
        const vehicle::VehicleController* vehicle = vehicle::VehicleSystem::of(engine).activePlayerVehicle();
        // For a value of 0.5, steering at 0.3 holds the right button and steering at 0.6 holds
        // none, letting the wheels wind back. Without a player vehicle the steering counts as 0.
        const SteeringButton button = steeringButtonFor(vehicle ? vehicle->steering() : 0.f, held.value);
        hands_->hold(DrivingControls::kSteerLeft, button == SteeringButton::Left);
        hands_->hold(DrivingControls::kSteerRight, button == SteeringButton::Right);
      } else {
        hands_->hold(rolesOf(held.input).front(), pedalDownNow(held));
      }
    }
  }

  std::vector<HeldInput> inputs_;
  DrivingControls controls_;
  double seconds_;
  double startTime_ = 0.0;
  // Created in begin, when the engine is at hand. It refers to controls_ and is declared after it,
  // so it is destroyed first.
  std::optional<DriverHands> hands_;
};

// A quoted word is never taken for an input name.
HeldInput readInput(const Word& name, ScenarioArguments& arguments) {
  HeldInput held;
  if (!name.quoted && name.text == "steer") {
    held.input = Input::Steer;
  } else if (!name.quoted && name.text == "throttle") {
    held.input = Input::Throttle;
  } else if (!name.quoted && name.text == "brake") {
    held.input = Input::Brake;
  } else {
    throw ScenarioError("expected steer, throttle, brake or 'for', got '" + name.written() + "'");
  }
  held.value = static_cast<float>(arguments.number("a value"));
  const float lowest = held.input == Input::Steer ? -1.f : 0.f;
  if (held.value < lowest || held.value > 1.f) {
    throw ScenarioError(name.text + " takes a value from " + formatNumber(lowest) + " to 1, got " +
                        formatNumber(held.value));
  }
  return held;
}

std::unique_ptr<ScenarioStep> parseHold(ScenarioArguments& arguments) {
  std::vector<HeldInput> inputs{readInput(arguments.next("steer, throttle or brake"), arguments)};
  // Reads further pairs until an unquoted "for": "steer 0.5 throttle 1 for 3" gives two inputs
  // held for 3 seconds.
  for (const Word* word = &arguments.next("'for'"); word->quoted || word->text != "for";
       word = &arguments.next("'for'")) {
    inputs.push_back(readInput(*word, arguments));
    // Compares the new input with those before it, because two entries for one input would work
    // the same buttons against each other in every frame.
    for (std::size_t i = 0; i + 1 < inputs.size(); ++i) {
      if (inputs[i].input == inputs.back().input) throw ScenarioError("'" + word->text + "' is held twice");
    }
  }
  const double seconds = arguments.seconds();
  DrivingControls controls = DrivingControls::read(controlsFile(arguments.engine().settings().assetsDir));
  return std::make_unique<HoldStep>(std::move(inputs), std::move(controls), seconds);
}

}  // namespace

void addHoldCommand(ScenarioLanguage& language) { language.addCommand("hold", parseHold); }

}  // namespace curbside::app
