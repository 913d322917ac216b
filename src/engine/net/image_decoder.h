#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace curbside {

// A picture ready for upload: 8-bit RGBA, rows from top to bottom, width * height * 4 bytes.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  bool empty() const { return pixels.empty(); }
};

// The largest picture decoded by default (width x height): 64 MiB of pixels.
inline constexpr long long kMaxImagePixels = 4096LL * 4096LL;
// The longest side of any picture decoded, whatever its pixel count: a 1 x 16,777,216 strip is no tile.
inline constexpr int kMaxImageSide = 4096;

// Decodes a PNG or JPEG from bytes that may be anything at all (a download, an error page, a hostile
// file). The header is read first and a picture above `maxPixels` or kMaxImageSide is refused before
// any pixel memory is taken; a PNG whose pixel data would inflate past what its header declares is
// refused too (see pngInflationRefusal). On failure the result is empty and `error` says why; on
// success `error` is cleared.
DecodedImage decodeImage(const std::string& bytes, std::string& error, long long maxPixels = kMaxImagePixels);

}  // namespace curbside
