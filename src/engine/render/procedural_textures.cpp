/*
 * Computes square RGBA pictures from formulas, one function per name in a table. A lookup by name
 * finds the function, which is then called at each pixel's centre, and its 0..1 colour is turned
 * into bytes. The functions keep no state, so a name gives the same pixels on each call.
 */
#include "engine/render/procedural_textures.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <utility>

namespace curbside {

namespace {

constexpr int kSize = 256;

using Rgba = glm::vec4;  // 0..1

constexpr Rgba kWhite{1.f, 1.f, 1.f, 1.f};
// White under zero alpha: filtering across the edge of a white mark then blends alpha alone and
// brings in no dark fringe.
constexpr Rgba kClear{1.f, 1.f, 1.f, 0.f};

// A cheap repeatable grain in [0, 1) from integer pixel coordinates.
float grain(float u, float v) {
  // Pixel centres arrive as (x + 0.5) / 256, so the product truncates back to the whole pixel x.
  // The type is unsigned because the hash below relies on multiplications that wrap.
  auto x = static_cast<std::uint32_t>(u * kSize), y = static_cast<std::uint32_t>(v * kSize);
  std::uint32_t h = x * 374761393u + y * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65536.f;
}

Rgba shade(float level, float grainAmount, float u, float v) {
  // Centring the grain on zero keeps the average at `level`: asphalt's 0.27 with an amount of 0.1
  // runs from 0.22 to just under 0.32.
  const float value = level + (grain(u, v) - 0.5f) * grainAmount;
  return {value, value, value, 1.f};
}

bool within(float value, float low, float high) { return value >= low && value < high; }

Rgba asphalt(float u, float v) { return shade(0.27f, 0.1f, u, v); }

Rgba road(float u, float v) {
  // The dash fills 0.3 of each 0.5 of v, so one texture height holds two dashes and two gaps and
  // repeats without a break.
  const bool centreLine = std::abs(u - 0.5f) < 0.015f && std::fmod(v, 0.5f) < 0.3f;
  const bool edgeLine = within(u, 0.03f, 0.05f) || within(u, 0.95f, 0.97f);
  return centreLine || edgeLine ? Rgba(0.95f, 0.95f, 0.9f, 1.f) : asphalt(u, v);
}

Rgba bay(float u, float v) {
  constexpr float kLine = 0.04f;
  const bool side = u < kLine || u > 1.f - kLine;
  const bool back = v > 1.f - kLine;
  return side || back ? kWhite : kClear;
}

Rgba arrow(float u, float v) {
  // A chevron: the band between two V shapes whose tips point to the top edge.
  const float x = std::abs(u - 0.5f);
  // At the middle column x is 0 and the band covers v from 0.25 to 0.45; at x = 0.3 it covers 0.55
  // to 0.75, so the arms fall away from the tip.
  const float band = v - 0.25f - x;
  return within(band, 0.f, 0.2f) && x < 0.35f ? kWhite : kClear;
}

// u + v is constant along a diagonal, and its period of 0.5 divides 1, so the bands meet when the
// texture repeats.
Rgba stripes(float u, float v) { return std::fmod(u + v, 0.5f) < 0.25f ? Rgba(0.85f, 0.08f, 0.06f, 1.f) : kWhite; }

Rgba checker(float u, float v) {
  // Cells are 32 pixels wide, and the parity of column plus row alternates them.
  return (static_cast<int>(u * 8) + static_cast<int>(v * 8)) % 2 ? kWhite : shade(0.6f, 0.f, u, v);
}

Rgba grass(float u, float v) {
  const float g = grain(u, v);
  return {0.22f + 0.08f * g, 0.5f + 0.15f * g, 0.18f, 1.f};
}

Rgba concrete(float u, float v) {
  const bool joint = std::fmod(u, 0.5f) < 0.01f || std::fmod(v, 0.5f) < 0.01f;
  return joint ? shade(0.4f, 0.f, u, v) : shade(0.62f, 0.08f, u, v);
}

Rgba zebra(float u, float v) {
  (void)v;
  return std::fmod(u, 0.25f) < 0.125f ? kWhite : kClear;
}

Rgba windows(float u, float v) {
  // The fraction of four times the coordinate gives the position within one cell of a 4 x 4 grid,
  // so one pane's limits serve all sixteen.
  const float cu = std::fmod(u * 4.f, 1.f), cv = std::fmod(v * 4.f, 1.f);
  const bool pane = within(cu, 0.2f, 0.8f) && within(cv, 0.25f, 0.75f);
  return pane ? Rgba(0.35f, 0.45f, 0.55f, 1.f) : kWhite;
}

// Each gives the colour at texture coordinates (u, v) in [0, 1), v = 0 the top row.
const std::array<std::pair<std::string_view, Rgba (*)(float, float)>, 10> kPainters{{
    {"asphalt", asphalt},
    {"road", road},
    {"bay", bay},
    {"arrow", arrow},
    {"stripes", stripes},
    {"checker", checker},
    {"grass", grass},
    {"concrete", concrete},
    {"zebra", zebra},
    {"windows", windows},
}};

// Clamping comes first because a value above 1 would wrap round in eight bits and turn a bright
// pixel dark.
std::uint8_t byte(float value) { return static_cast<std::uint8_t>(std::lround(glm::clamp(value, 0.f, 1.f) * 255.f)); }

DecodedImage paint(Rgba (*painter)(float, float)) {
  DecodedImage image{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4)};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Rgba colour = painter((x + 0.5f) / kSize, (y + 0.5f) / kSize);
      // Four bytes a pixel, rows from the top: x = 2, y = 1 starts at (256 + 2) * 4 = 1032.
      const std::size_t at = (static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4;
      for (int c = 0; c < 4; ++c) image.pixels[at + static_cast<std::size_t>(c)] = byte(colour[c]);
    }
  }
  return image;
}

}  // namespace

std::optional<DecodedImage> paintTexture(std::string_view name) {
  for (const auto& [known, painter] : kPainters) {
    if (known == name) return paint(painter);
  }
  return std::nullopt;
}

std::vector<std::string> paintedTextureNames() {
  std::vector<std::string> names;
  for (const auto& entry : kPainters) names.emplace_back(entry.first);
  return names;
}

}  // namespace curbside
