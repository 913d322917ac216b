#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace curbside::app {

// The on-screen controls of the driving display by what they do, so that routes and scripts say "indicatorLeft"
// rather than where the button sits. Read from a file of the routes folder:
//   {"seatBelt": ["DrivingDisplay/SeatBelt"], "closeHint": ["HintA/Ok", "HintB/Ok"], ...}
// A role may name several buttons; the first of them that a player could press at the time is the one pressed
// (each mode's first-level hint has its own close button).
class DrivingControls {
 public:
  // The roles the driver works by itself, which every controls file must name.
  static constexpr const char* kThrottle = "throttle";
  static constexpr const char* kBrake = "brake";
  static constexpr const char* kSteerLeft = "steerLeft";
  static constexpr const char* kSteerRight = "steerRight";
  static constexpr const char* kPark = "park";
  static constexpr const char* kDrive = "drive";
  // Needed only by a driver that plans its own way, which may have to reverse.
  static constexpr const char* kReverse = "reverse";

  // A missing or malformed file, or one without the roles above, throws ScenarioError naming the file.
  static DrivingControls read(const std::filesystem::path& file);

  bool has(std::string_view role) const { return roles_.find(role) != roles_.end(); }
  // The buttons of a role that has() knows.
  const std::vector<std::string>& paths(std::string_view role) const { return roles_.find(role)->second; }
  // "brake, drive, ..." for messages.
  std::string roleList() const;

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> roles_;
};

}  // namespace curbside::app
