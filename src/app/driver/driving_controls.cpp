/*
 * Reads the controls file into a map from role to button paths and reports what is wrong with it
 * as a ScenarioError. Apart from the description, each value must be a non-empty list of non-empty
 * strings. The roles that every driver needs are checked last, once the map is filled.
 */
#include "app/driver/driving_controls.h"

#include <nlohmann/json.hpp>

#include "app/scenario/scenario_error.h"
#include "engine/core/json_text.h"
#include "engine/core/load_context.h"

namespace curbside::app {

namespace {

bool isPathList(const nlohmann::json& value) {
  if (!value.is_array() || value.empty()) return false;
  for (const auto& path : value) {
    if (!path.is_string() || path.get<std::string>().empty()) return false;
  }
  return true;
}

}  // namespace

DrivingControls DrivingControls::read(const std::filesystem::path& file) {
  // Throws on every call, so the code after a failed check never runs; dereferencing the text
  // below depends on that.
  auto fail = [&file](const std::string& what) { throw ScenarioError("controls " + file.string() + ": " + what); };
  const std::optional<std::string> text = readTextFile(file.string());
  if (!text) fail("cannot be read");
  nlohmann::json data;
  try {
    data = parseJson(*text, "controls " + file.string());
  } catch (const LoadError& error) {
    throw ScenarioError(error.what());
  }
  if (!data.is_object()) fail("must be a JSON object of roles");
  DrivingControls controls;
  for (const auto& [role, paths] : data.items()) {
    if (role == "description") continue;
    if (!isPathList(paths)) fail("'" + role + "' must be a list of object paths");
    controls.roles_[role] = paths.get<std::vector<std::string>>();
  }
  // Reverse is left out: parseDrive asks for it only when the driver plans its own way.
  for (const char* role : {kThrottle, kBrake, kSteerLeft, kSteerRight, kPark, kDrive}) {
    if (!controls.has(role)) fail("names no '" + std::string(role) + "' button");
  }
  return controls;
}

std::string DrivingControls::roleList() const {
  std::string list;
  for (const auto& [role, paths] : roles_) {
    if (!list.empty()) list += ", ";
    list += role;
  }
  return list;
}

}  // namespace curbside::app
