#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace curbside::app {

// One point of a route, in the order driven. The driver heads along the line from the previous point (from where
// the vehicle stood, for the first one) and does the point's work on reaching it.
struct RoutePoint {
  glm::vec3 position{0.f};         // m, world; the height is not used
  float speed = 0.f;               // km/h held on the way to this point
  std::vector<std::string> press;  // controls pressed on reaching the point, in order
  bool halt = false;               // come to rest on the point
  // An object path (a green lamp): while it is not active the vehicle halts on the point, and it drives on once
  // it is; when it is active on arrival the vehicle passes without stopping.
  std::string haltUnlessActive;
  bool park = false;        // once at rest, select park (a final bay or a stop point); implies halt
  float parkSeconds = 0.f;  // s of game time parked before selecting drive again; the last point stays parked
};

// How the automatic driver plays one level: the cockpit routine, then the points. Routes are data for the driver
// alone; the game never reads them.
struct Route {
  std::string name;
  std::vector<std::string> start;  // controls pressed first, in order (hint, seat belt, engine, gear)
  std::vector<RoutePoint> points;  // the last one halts: a route ends with the vehicle at rest
};

// Reads a route file:
//   {"start": ["closeHint", "seatBelt", "engine", "drive"], "speed": 12,
//    "points": [{"position": [0, 0, 20]},
//               {"position": [0, 0, 30], "speed": 6, "press": ["indicatorLeft"]},
//               {"position": [-20, 0, 40], "haltUnlessActive": "Levels/Mode2/Level1/TrafficLight/Green"},
//               {"position": [-40, 0, 40], "park": true}]}
// "speed" at the top is the default of the points (km/h). Unknown keys, a missing file, bad JSON, an empty point
// list, a speed that is not above 0 or a last point that does not halt throw ScenarioError naming the file.
Route readRoute(const std::filesystem::path& file, std::string name);

// Where the driver's data lives below the assets folder: routes/NAME.json, and routes/controls.json for the
// driving display's controls (see DrivingControls).
std::filesystem::path routeFile(const std::filesystem::path& assetsDir, const std::string& name);
std::filesystem::path controlsFile(const std::filesystem::path& assetsDir);

}  // namespace curbside::app
