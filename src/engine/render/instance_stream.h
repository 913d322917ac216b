#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_batches.h"

namespace curbside {

// The per-instance attributes of a frame's draw calls, in one GL buffer refilled for every pass. Attribute
// locations 3 to 13 (model matrix, normal matrix, colour, texture offset, metallic and roughness, emissive), as
// the scene shaders declare them.
// Needs a current GL context from construction to destruction.
class InstanceStream {
 public:
  InstanceStream();
  ~InstanceStream();
  InstanceStream(const InstanceStream&) = delete;
  InstanceStream& operator=(const InstanceStream&) = delete;

  // Replaces the buffer's contents (the driver hands a fresh store rather than waiting for the last pass).
  void upload(const std::vector<InstanceData>& instances);
  // Points the bound vertex array's instance attributes at the instances from `first` on.
  void point(std::uint32_t first) const;

 private:
  unsigned buffer_ = 0;
};

}  // namespace curbside
