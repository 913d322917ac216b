#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace curbside {

// The sound clips the game can play, by the names scene data uses, with their lengths in seconds. The lengths
// decide when a clip that does not loop has finished, with or without a sound device.
class AudioClips {
 public:
  // Adds or replaces a clip. A length that is not above zero throws std::invalid_argument: such a clip could
  // neither finish nor loop.
  void add(std::string name, double seconds);
  // The length of a clip, or nothing when no clip has that name.
  std::optional<double> length(std::string_view name) const;

 private:
  std::map<std::string, double, std::less<>> lengths_;
};

}  // namespace curbside
