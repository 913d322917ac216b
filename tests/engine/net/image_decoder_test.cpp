#include "engine/net/image_decoder.h"

#include <gmock/gmock.h>

#include "image_bytes.h"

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

}  // namespace
}  // namespace curbside::test
