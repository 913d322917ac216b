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

// Decodes a PNG or JPEG from bytes that may be anything at all (a download, an error page, a hostile
// file). The header is read first and a picture above `maxPixels` is refused before any pixel memory
// is taken. On failure the result is empty and `error` says why; on success `error` is cleared.
DecodedImage decodeImage(const std::string& bytes, std::string& error, long long maxPixels = kMaxImagePixels);

}  // namespace curbside
