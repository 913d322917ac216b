#include "engine/net/image_decoder.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "image_bytes.h"

// The image writer's deflate encoder: the system's image library exports it, and its header keeps it to the
// library's own PNG writer.
extern "C" unsigned char* stbi_zlib_compress(unsigned char* data, int length, int* compressedLength, int quality);

namespace curbside::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(ImageDecoderTest, PngDecodesToTheSameRgbaPixels) {
  const auto pixels = patternPixels(3, 2);
  std::string error = "stale";
  const DecodedImage image = decodeImage(pngBytes(3, 2, 4, pixels), error);
  EXPECT_THAT(error, IsEmpty());
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  EXPECT_EQ(image.pixels, pixels);
}

TEST(ImageDecoderTest, RgbPngGainsAnOpaqueAlpha) {
  const std::vector<std::uint8_t> rgb = {10, 20, 30, 40, 50, 60};
  std::string error;
  const DecodedImage image = decodeImage(pngBytes(2, 1, 3, rgb), error);
  EXPECT_EQ(image.pixels, (std::vector<std::uint8_t>{10, 20, 30, 255, 40, 50, 60, 255}));
}

TEST(ImageDecoderTest, JpegDecodesCloseToItsColour) {
  const std::vector<std::uint8_t> rgb(8 * 8 * 3, 200);
  std::string error;
  const DecodedImage image = decodeImage(jpegBytes(8, 8, rgb), error);
  ASSERT_EQ(image.pixels.size(), 8u * 8u * 4u);
  EXPECT_NEAR(image.pixels[0], 200, 3);
  EXPECT_EQ(image.pixels[3], 255);
}

struct BadBytes {
  const char* name;
  std::string bytes;
  const char* reason;
};

std::vector<BadBytes> badBytes() {
  const std::string png = pngBytes(4, 4, 4, patternPixels(4, 4));
  const std::vector<std::uint8_t> rgb(4 * 4 * 3, 90);
  return {
      {"empty", "", "no image data"},
      {"text", "<html>404 Not Found</html>", "not a PNG or JPEG"},
      {"bitmap", bmpBytes(4, 4, rgb), "not a PNG or JPEG"},
      {"signature only", png.substr(0, 8), "unreadable image header"},
      {"truncated", png.substr(0, png.size() / 2), "corrupt"},
      {"header without pixels", pngHeaderOnly(16, 16), "corrupt"},
      {"jpeg marker then noise", std::string("\xFF\xD8\xFF\xE0garbage", 11), "image"},
      {"zero width", pngHeaderOnly(0, 16), "image"},
      {"above the default limit", pngHeaderOnly(4097, 4096), "above the limit of 16777216 pixels"},
      {"huge", pngHeaderOnly(1u << 24, 1u << 24), "image"},
  };
}

TEST(ImageDecoderTest, HostileBytesAreRefusedWithAReason) {
  for (const BadBytes& bad : badBytes()) {
    SCOPED_TRACE(bad.name);
    std::string error;
    const DecodedImage image = decodeImage(bad.bytes, error);
    EXPECT_TRUE(image.empty());
    EXPECT_EQ(image.width, 0);
    EXPECT_THAT(error, HasSubstr(bad.reason));
  }
}

TEST(ImageDecoderTest, PixelLimitIsCheckedBeforeDecoding) {
  // At the limit the header passes and only the missing pixel data stops the decoder.
  std::string error;
  decodeImage(pngHeaderOnly(4096, 4096), error);
  EXPECT_THAT(error, HasSubstr("corrupt"));

  const std::string png = pngBytes(8, 8, 4, patternPixels(8, 8));
  EXPECT_FALSE(decodeImage(png, error, 64).empty());
  EXPECT_TRUE(decodeImage(png, error, 63).empty());
  EXPECT_THAT(error, HasSubstr("8x8 pixels is above the limit of 63"));
}

// A PNG of `width` x `height` RGBA pixels whose pixel data inflates to `inflatedBytes` zero bytes.
std::string pngInflatingTo(std::uint32_t width, std::uint32_t height, std::size_t inflatedBytes) {
  std::vector<unsigned char> zeros(inflatedBytes, 0);
  int compressedLength = 0;
  unsigned char* compressed = stbi_zlib_compress(zeros.data(), static_cast<int>(zeros.size()), &compressedLength, 9);
  std::string bytes = pngHeaderOnly(width, height);
  auto appendChunk = [&bytes](const char* type, const unsigned char* data, std::size_t length) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((length >> shift) & 0xFF));
    bytes += type;
    bytes.append(reinterpret_cast<const char*>(data), length);
    bytes += std::string(4, '\0');  // checksum, which the decoder does not check
  };
  appendChunk("IDAT", compressed, static_cast<std::size_t>(compressedLength));
  appendChunk("IEND", nullptr, 0);
  std::free(compressed);
  return bytes;
}

TEST(ImageDecoderTest, PixelDataThatInflatesPastTheDeclaredPictureIsRefused) {
  // One declared pixel is 5 bytes of rows (a filter byte and RGBA); its data inflates to 64 MiB.
  std::string error;
  EXPECT_TRUE(decodeImage(pngInflatingTo(1, 1, 64u << 20), error).empty());
  EXPECT_THAT(error, HasSubstr("inflates past the declared picture"));
  // Exactly the declared rows decode: 2 x 2 RGBA is two rows of 1 + 8 bytes.
  const DecodedImage exact = decodeImage(pngInflatingTo(2, 2, 18), error);
  EXPECT_EQ(exact.width, 2) << error;
  EXPECT_TRUE(decodeImage(pngInflatingTo(2, 2, 19), error).empty());
}

TEST(ImageDecoderTest, TheSideLimitHoldsWhateverThePixelCount) {
  std::string error;
  EXPECT_TRUE(decodeImage(pngHeaderOnly(1, 16777216), error).empty());
  EXPECT_THAT(error, HasSubstr("1x16777216 pixels has a side longer than 4096"));
  EXPECT_TRUE(decodeImage(pngHeaderOnly(4097, 1), error).empty());
  EXPECT_THAT(error, HasSubstr("has a side longer than 4096"));
}

}  // namespace
}  // namespace curbside::test
