/*
 * Keeps the length of each clip under its name.
 */
#include "engine/audio/audio_clips.h"

#include <stdexcept>

namespace curbside {

void AudioClips::add(std::string name, double seconds) {
  // Written as a negation so that NaN, which fails every such comparison, is refused too.
  if (!(seconds > 0.0)) throw std::invalid_argument("the clip '" + name + "' needs a length above zero");
  lengths_[std::move(name)] = seconds;
}

std::optional<double> AudioClips::length(std::string_view name) const {
  auto it = lengths_.find(name);
  if (it == lengths_.end()) return std::nullopt;
  return it->second;
}

}  // namespace curbside
