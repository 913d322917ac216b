#include "engine/net/png_inflation.h"

#include <stb_image.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace curbside {
namespace {

constexpr std::size_t kSignatureBytes = 8;
constexpr std::size_t kHeaderBytes = 13;  // IHDR: width, height, bit depth, colour type, three methods

struct PngHeader {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  unsigned bitDepth = 0;
  unsigned colourType = 0;
  bool interlaced = false;
};

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Samples per pixel of each colour type; 0 for a type PNG does not have.
unsigned channelsOf(unsigned colourType) {
  switch (colourType) {
    case 0:  // grey
    case 3:  // palette index
      return 1;
    case 4:  // grey and alpha
      return 2;
    case 2:  // RGB
      return 3;
    case 6:  // RGBA
      return 4;
    default:
      return 0;
  }
}

// Bytes of `rows` filtered rows of `width` pixels: one filter byte each, then the packed samples.
std::uint64_t rowBytes(const PngHeader& header, std::uint64_t width, std::uint64_t rows) {
  if (width == 0 || rows == 0) return 0;
  const std::uint64_t bits = width * channelsOf(header.colourType) * header.bitDepth;
  return rows * (1 + (bits + 7) / 8);
}

// The length of the inflated pixel data the header declares; interlaced images store seven smaller passes.
std::uint64_t declaredDataBytes(const PngHeader& header) {
  if (!header.interlaced) return rowBytes(header, header.width, header.height);
  constexpr unsigned kStartX[] = {0, 4, 0, 2, 0, 1, 0};
  constexpr unsigned kStartY[] = {0, 0, 4, 0, 2, 0, 1};
  constexpr unsigned kStepX[] = {8, 8, 4, 4, 2, 2, 1};
  constexpr unsigned kStepY[] = {8, 8, 8, 4, 4, 2, 2};
  std::uint64_t total = 0;
  for (int pass = 0; pass < 7; ++pass) {
    const std::uint64_t width = (header.width + kStepX[pass] - 1 - kStartX[pass]) / kStepX[pass];
    const std::uint64_t height = (header.height + kStepY[pass] - 1 - kStartY[pass]) / kStepY[pass];
    if (header.width > kStartX[pass] && header.height > kStartY[pass]) total += rowBytes(header, width, height);
  }
  return total;
}

}  // namespace

std::string pngInflationRefusal(std::string_view bytes) {
  PngHeader header;
  bool headerSeen = false;
  std::string stream;  // the IDAT chunks' data, which together make the deflate stream
  for (std::size_t at = kSignatureBytes;;) {
    if (bytes.size() - at < 12) return "image data is corrupt (the PNG ends inside a chunk)";
    const std::uint32_t length = bigEndian32(bytes, at);
    const std::string_view type = bytes.substr(at + 4, 4);
    if (length > bytes.size() - at - 12) return "image data is corrupt (the PNG ends inside a chunk)";
    const std::string_view data = bytes.substr(at + 8, length);
    at += 12 + static_cast<std::size_t>(length);
    if (!headerSeen) {
      if (type != "IHDR" || length != kHeaderBytes)
        return "image data is corrupt (the PNG does not start with its header)";
      header = {bigEndian32(data, 0), bigEndian32(data, 4), static_cast<unsigned char>(data[8]),
                static_cast<unsigned char>(data[9]), data[12] != 0};
      if (channelsOf(header.colourType) == 0 || header.bitDepth == 0 || header.bitDepth > 16) {
        return "image data is corrupt (the PNG header declares an unknown pixel format)";
      }
      headerSeen = true;
    } else if (type == "IDAT") {
      stream.append(data);
    } else if (type == "IEND") {
      break;
    }
  }
  const std::uint64_t declared = declaredDataBytes(header);
  if (declared == 0 || declared >= INT_MAX || stream.size() > INT_MAX)
    return "image data is corrupt (the PNG declares no usable pixel data)";
  std::vector<char> inflated(static_cast<std::size_t>(declared));
  const int produced = stbi_zlib_decode_buffer(inflated.data(), static_cast<int>(inflated.size()), stream.data(),
                                               static_cast<int>(stream.size()));
  if (produced < 0) return "image data is corrupt or inflates past the declared picture";
  return {};
}

}  // namespace curbside
