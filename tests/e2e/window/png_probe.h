#pragma once

#include <stb_image.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace curbside::test {

// A screenshot read back for checks: its size, its colours at points, and how much it varies in a region.
class PngProbe {
 public:
  explicit PngProbe(const std::filesystem::path& file) {
    int channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(file.string().c_str(), &width_, &height_, &channels, 3),
                                                   stbi_image_free);
    if (!data) throw std::runtime_error("cannot read " + file.string());
    pixels_.assign(data.get(), data.get() + static_cast<std::size_t>(width_) * height_ * 3);
  }

  glm::ivec2 size() const { return {width_, height_}; }

  // 0..1 RGB at a pixel, top-left origin.
  glm::vec3 at(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
    return glm::vec3(pixels_[i], pixels_[i + 1], pixels_[i + 2]) / 255.f;
  }

  // The mean colour of a rectangle.
  glm::vec3 mean(glm::ivec2 min, glm::ivec2 max) const {
    glm::vec3 sum(0.f);
    for (int y = min.y; y < max.y; ++y) {
      for (int x = min.x; x < max.x; ++x) sum += at(x, y);
    }
    return sum / static_cast<float>((max.x - min.x) * (max.y - min.y));
  }

  // The standard deviation of brightness over a rectangle: 0 for a flat fill.
  float spread(glm::ivec2 min, glm::ivec2 max) const {
    double sum = 0, squares = 0;
    int count = 0;
    for (int y = min.y; y < max.y; ++y) {
      for (int x = min.x; x < max.x; ++x) {
        const glm::vec3 c = at(x, y);
        const double v = (c.r + c.g + c.b) / 3.0;
        sum += v;
        squares += v * v;
        ++count;
      }
    }
    const double mean = sum / count;
    return static_cast<float>(std::sqrt(std::max(0.0, squares / count - mean * mean)));
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace curbside::test
