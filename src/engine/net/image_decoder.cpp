/*
 * Turns downloaded PNG or JPEG bytes into RGBA pixels, or into an empty image with a reason in
 * `error`. The checks go from cheap to costly: length, signature, header dimensions, then a
 * further check for PNG, and the full decode comes last. Oversize pictures are thus turned away
 * before their pixels are decoded.
 */
#include "engine/net/image_decoder.h"

#include <stb_image.h>

#include <climits>
#include <memory>
#include <string_view>

#include "engine/net/png_inflation.h"

namespace curbside {
namespace {

constexpr int kRgbaChannels = 4;

// Only the two formats that tiles and textures come in are decoded: the other decoders of the image
// library are rarely exercised and stay out of reach of downloaded bytes.
constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
constexpr std::string_view kJpeg("\xFF\xD8\xFF", 3);

bool looksLikePngOrJpeg(std::string_view bytes) { return bytes.starts_with(kPng) || bytes.starts_with(kJpeg); }

std::string failureReason() {
  const char* reason = stbi_failure_reason();
  return reason ? reason : "unknown";
}

DecodedImage refuse(std::string& error, std::string why) {
  error = std::move(why);
  return {};
}

}  // namespace

DecodedImage decodeImage(const std::string& bytes, std::string& error, long long maxPixels) {
  if (bytes.empty()) return refuse(error, "no image data");
  // stb_image takes the length as an int, so a longer buffer could not be described to it.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return refuse(error, "image data is too long");
  if (!looksLikePngOrJpeg(bytes)) return refuse(error, "not a PNG or JPEG image");

  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  // Reads just the header, which gives the dimensions the limits below need without decoding the
  // picture.
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
    return refuse(error, "unreadable image header (" + failureReason() + ")");
  }
  // The product is widened first: 65536 x 65536 is 4294967296, which a 32-bit int cannot hold.
  if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > maxPixels) {
    return refuse(error, "image of " + std::to_string(width) + "x" + std::to_string(height) +
                             " pixels is above the limit of " + std::to_string(maxPixels) + " pixels");
  }
  // Separate from the pixel limit, since a long thin image can have few pixels and still have a
  // very long side.
  if (width > kMaxImageSide || height > kMaxImageSide) {
    return refuse(error, "image of " + std::to_string(width) + "x" + std::to_string(height) +
                             " pixels has a side longer than " + std::to_string(kMaxImageSide));
  }
  if (std::string_view(bytes).starts_with(kPng)) {
    if (std::string refusal = pngInflationRefusal(bytes); !refusal.empty()) return refuse(error, std::move(refusal));
  }

  // Asking for four channels makes stb_image convert grey or RGB files, while `channels` receives
  // the file's own count. The size below therefore uses kRgbaChannels: 256 x 256 gives 262144
  // bytes.
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(data, length, &width, &height, &channels, kRgbaChannels), stbi_image_free);
  if (!pixels) return refuse(error, "image data is corrupt (" + failureReason() + ")");

  DecodedImage image;
  image.width = width;
  image.height = height;
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kRgbaChannels;
  image.pixels.assign(pixels.get(), pixels.get() + size);
  // Drops text left in the caller's string, so after a success the error is empty.
  error.clear();
  return image;
}

}  // namespace curbside
