/*
 * Turns a route's JSON file into a checked Route and names the files below the assets folder that
 * hold the driver's data. The reader object keeps nothing but the file's name; its methods take a
 * JSON value and the place it came from, and they end in one throwing method when the value does
 * not fit. readRoute parses the text, refuses unknown keys, reads the route's speed before the
 * points because they fall back on it, and checks the ending once the list is complete. A caller
 * therefore gets a whole route or an exception.
 */
#include "app/driver/route.h"

#include <nlohmann/json.hpp>
#include <set>

#include "app/scenario/scenario_error.h"
#include "engine/core/asset_path.h"
#include "engine/core/json_text.h"
#include "engine/core/load_context.h"

namespace curbside::app {

namespace {

using nlohmann::json;

// A key has to be listed here as well as read below, or onlyKeys refuses the file. "description"
// is accepted but not copied into the Route, so it serves as a note in the file.
const std::set<std::string, std::less<>> kRouteKeys = {"description", "start", "speed", "points"};
const std::set<std::string, std::less<>> kPointKeys = {"position",         "speed", "press",      "halt",
                                                       "haltUnlessActive", "park",  "parkSeconds"};

// Reads one file's JSON; every complaint names the file and the place in it.
class RouteReader {
 public:
  RouteReader(const std::filesystem::path& file) : file_(file.string()) {}

  // Being noreturn, a call can stand as a guard without a return after it. An empty `where` means
  // the file as a whole and drops the " at " part; with "points[2].speed" the text reads "route
  // FILE at points[2].speed: must be a number above 0".
  [[noreturn]] void fail(const std::string& where, const std::string& what) const {
    throw ScenarioError("route " + file_ + (where.empty() ? "" : " at " + where) + ": " + what);
  }

  json parse() const {
    const std::optional<std::string> text = readTextFile(file_);
    if (!text) fail("", "cannot be read");
    json data;
    // A syntax complaint arrives as LoadError and is rethrown with its text as ScenarioError, so
    // that bad JSON and bad content reach the caller as one type.
    try {
      data = parseJson(*text, "route " + file_);
    } catch (const LoadError& error) {
      throw ScenarioError(error.what());
    }
    if (!data.is_object()) fail("", "must be an object");
    return data;
  }

  // Expects an object; parse and point check that before they call it.
  void onlyKeys(const json& data, const std::set<std::string, std::less<>>& keys, const std::string& where) const {
    for (const auto& [key, value] : data.items()) {
      if (!keys.count(key)) fail(where, "unknown key '" + key + "'");
    }
  }

  std::vector<std::string> words(const json& data, const std::string& where) const {
    if (!data.is_array()) fail(where, "must be a list of control names");
    std::vector<std::string> list;
    for (const json& word : data) {
      if (!word.is_string()) fail(where, "must be a list of control names");
      list.push_back(word.get<std::string>());
    }
    return list;
  }

  // The type is tested first, because get<double>() on a text would throw the JSON library's own
  // exception instead of a ScenarioError.
  float positive(const json& data, const std::string& where) const {
    if (!data.is_number() || data.get<double>() <= 0.0) fail(where, "must be a number above 0");
    return data.get<float>();
  }

  glm::vec3 position(const json& data, const std::string& where) const {
    // The size has to be settled before the loop, since indexing a const JSON array past its end
    // is undefined. [1, 2] is refused here, [1, 2, "a"] inside the loop.
    if (!data.is_array() || data.size() != 3) fail(where, "must be [x, y, z]");
    glm::vec3 value{0.f};
    for (int axis = 0; axis < 3; ++axis) {
      if (!data[axis].is_number()) fail(where, "must be [x, y, z]");
      value[axis] = data[axis].get<float>();
    }
    return value;
  }

  bool flag(const json& data, const std::string& where) const {
    if (!data.is_boolean()) fail(where, "must be true or false");
    return data.get<bool>();
  }

  // Optional keys that are absent leave the RoutePoint's defaults in place. Each nested value
  // extends `where`, so a complaint leads to the exact key, such as points[3].press.
  RoutePoint point(const json& data, float defaultSpeed, const std::string& where) const {
    if (!data.is_object()) fail(where, "must be an object");
    onlyKeys(data, kPointKeys, where);
    if (!data.contains("position")) fail(where, "needs a \"position\"");
    RoutePoint point;
    point.position = position(data["position"], where + ".position");
    point.speed = data.contains("speed") ? positive(data["speed"], where + ".speed") : defaultSpeed;
    // Catches a point without a speed in a route without one: the default is then 0, which
    // positive() does not let through as a written value.
    if (point.speed <= 0.f) fail(where, "needs a \"speed\" (or the route's)");
    if (data.contains("press")) point.press = words(data["press"], where + ".press");
    if (data.contains("halt")) point.halt = flag(data["halt"], where + ".halt");
    if (data.contains("park")) point.park = flag(data["park"], where + ".park");
    // Has to follow the reading of both flags: {"halt": false, "park": true} ends up halting. The
    // check on the last point looks at `halt` alone and relies on this.
    point.halt = point.halt || point.park;
    if (data.contains("haltUnlessActive")) {
      if (!data["haltUnlessActive"].is_string()) fail(where + ".haltUnlessActive", "must be an object path");
      point.haltUnlessActive = data["haltUnlessActive"].get<std::string>();
    }
    if (data.contains("parkSeconds")) {
      // Zero is allowed here, unlike for a speed, so positive() cannot be used.
      if (!data["parkSeconds"].is_number() || data["parkSeconds"].get<double>() < 0.0) {
        fail(where + ".parkSeconds", "must be a number of seconds, 0 or more");
      }
      point.parkSeconds = data["parkSeconds"].get<float>();
    }
    return point;
  }

 private:
  std::string file_;
};

}  // namespace

Route readRoute(const std::filesystem::path& file, std::string name) {
  const RouteReader reader(file);
  const json data = reader.parse();
  reader.onlyKeys(data, kRouteKeys, "");
  Route route;
  route.name = std::move(name);
  if (data.contains("start")) route.start = reader.words(data["start"], "start");
  // 0 stands for "no default"; point() then demands a speed from each point that has none of its
  // own.
  const float defaultSpeed = data.contains("speed") ? reader.positive(data["speed"], "speed") : 0.f;
  // The order of the tests matters: indexing a const JSON object with a missing key is undefined,
  // so contains() comes first. Refusing an empty list also lets back() be used further down.
  if (!data.contains("points") || !data["points"].is_array() || data["points"].empty()) {
    reader.fail("points", "must be a list of at least one point");
  }
  const json& points = data["points"];
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Places count from 0, so the first point is reported as points[0].
    route.points.push_back(reader.point(points[i], defaultSpeed, "points[" + std::to_string(i) + "]"));
  }
  // haltUnlessActive does not set `halt`, so a last point that has only a lamp fails here, and one
  // that has both a halt and a lamp fails in the next check.
  if (!route.points.back().halt) reader.fail("points", "the last point must halt (\"halt\" or \"park\")");
  if (!route.points.back().haltUnlessActive.empty()) {
    reader.fail("points", "the last point must halt for good, not until an object is active");
  }
  return route;
}

// The name has to pass both tests before it is joined to the folder, and a refusal comes before a
// file is touched. "city1" gives routes/city1.json below the assets folder, while "a/b" is refused
// for its slash.
std::filesystem::path routeFile(const std::filesystem::path& assetsDir, const std::string& name) {
  if (name.find('/') != std::string::npos || !staysInsideFolder(name)) {
    throw ScenarioError("route name '" + name + "' is not the name of a file in the routes folder");
  }
  return assetsDir / "routes" / (name + ".json");
}

std::filesystem::path controlsFile(const std::filesystem::path& assetsDir) {
  return assetsDir / "routes" / "controls.json";
}

}  // namespace curbside::app
