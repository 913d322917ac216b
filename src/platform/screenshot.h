#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace curbside::platform {

// An RGB picture of the frame being drawn, rows bottom to top as GL reads them.
struct FramePixels {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> rgb;
};

// Reads the back buffer of the current context: call after drawing and before the swap.
FramePixels readBackBuffer(glm::ivec2 size);

// Writes the picture as a PNG, top row first; false with the reason in `error` when the file cannot be written.
bool writePng(const std::filesystem::path& file, const FramePixels& pixels, std::string& error);

}  // namespace curbside::platform
