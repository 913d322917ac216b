/*
 * Lets scenarios read the player's vehicle by field name. A static table maps names to reader
 * functions; parsing resolves the name, and the returned closure finds the active vehicle again at
 * each reading, so it follows a change of vehicle or scene.
 */
#include "app/driver/vehicle_values.h"

#include <functional>
#include <map>
#include <string>

#include "app/driver/named_fields.h"
#include "app/scenario/scenario_arguments.h"
#include "app/scenario/scenario_language.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_system.h"

namespace curbside::app {

namespace {

using vehicle::VehicleController;
using VehicleReader = std::function<ScenarioValue(const VehicleController&)>;

const std::map<std::string, VehicleReader, std::less<>>& vehicleFields() {
  // The readers may assume a vehicle, since the closure below tests for null before it calls one.
  // The entries have to stay in place because the closures keep references to them.
  static const std::map<std::string, VehicleReader, std::less<>> fields = {
      {"x", [](const VehicleController& v) { return ScenarioValue::number(v.transform().position().x); }},
      {"z", [](const VehicleController& v) { return ScenarioValue::number(v.transform().position().z); }},
      {"yaw", [](const VehicleController& v) { return ScenarioValue::number(toEuler(v.transform().rotation()).y); }},
      {"speed", [](const VehicleController& v) { return ScenarioValue::number(v.speed()); }},
      {"gear", [](const VehicleController& v) { return ScenarioValue::number(v.currentGear()); }},
      {"steering", [](const VehicleController& v) { return ScenarioValue::number(v.steering()); }},
      {"name", [](const VehicleController& v) { return ScenarioValue::text(v.object().name()); }},
  };
  return fields;
}

// The engine is captured, not the vehicle, which may not exist yet at parsing. Without a vehicle
// even a numeric field reads as the text "none", so a numeric comparison has to allow for that.
ValueReader parseVehicle(ScenarioArguments& arguments) {
  const VehicleReader& read = fieldNamed(vehicleFields(), arguments.word("a vehicle field"), "vehicle");
  return [&read, &engine = arguments.engine()] {
    const VehicleController* vehicle = vehicle::VehicleSystem::of(engine).activePlayerVehicle();
    return vehicle ? read(*vehicle) : ScenarioValue::text("none");
  };
}

}  // namespace

void addVehicleValues(ScenarioLanguage& language) { language.addValueSource("vehicle", parseVehicle); }

}  // namespace curbside::app
