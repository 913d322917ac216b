#pragma once

#include <stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

namespace curbside::test {

// Encoded pictures for the decoding and download tests, made in memory.

inline void appendBytes(void* target, void* data, int size) {
  static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// `pixels` holds width * height * channels bytes, rows from the top.
inline std::string pngBytes(int width, int height, int channels, const std::vector<std::uint8_t>& pixels) {
  std::string bytes;
  stbi_write_png_to_func(appendBytes, &bytes, width, height, channels, pixels.data(), width * channels);
  return bytes;
}

inline std::string jpegBytes(int width, int height, const std::vector<std::uint8_t>& rgb) {
  std::string bytes;
  stbi_write_jpg_to_func(appendBytes, &bytes, width, height, 3, rgb.data(), 100);
  return bytes;
}

inline std::string bmpBytes(int width, int height, const std::vector<std::uint8_t>& rgb) {
  std::string bytes;
  stbi_write_bmp_to_func(appendBytes, &bytes, width, height, 3, rgb.data());
  return bytes;
}

// A PNG signature and header chunk claiming `width` x `height` RGBA pixels, and no pixel data.
inline std::string pngHeaderOnly(std::uint32_t width, std::uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1a\n", 8);
  auto appendBigEndian = [&bytes](std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
  };
  appendBigEndian(13);
  bytes += "IHDR";
  appendBigEndian(width);
  appendBigEndian(height);
  bytes += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
  appendBigEndian(0);                               // checksum, which the decoder does not check
  return bytes;
}

// A small RGBA picture whose every byte differs from its neighbours'.
inline std::vector<std::uint8_t> patternPixels(int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4));
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 37 + 11);
  return pixels;
}

}  // namespace curbside::test
