#include "engine/render/procedural_textures.h"

#include <gtest/gtest.h>

namespace curbside {
namespace {

std::uint8_t alphaAt(const DecodedImage& image, float u, float v) {
  const auto x = static_cast<std::size_t>(u * static_cast<float>(image.width));
  const auto y = static_cast<std::size_t>(v * static_cast<float>(image.height));
  return image.pixels[(y * static_cast<std::size_t>(image.width) + x) * 4 + 3];
}

TEST(ProceduralTextures, PaintsEveryNamedTextureAsFullRgba) {
  const std::vector<std::string> names = paintedTextureNames();
  EXPECT_GE(names.size(), 8u);
  for (const std::string& name : names) {
    const std::optional<DecodedImage> image = paintTexture(name);
    ASSERT_TRUE(image) << name;
    EXPECT_GT(image->width, 0) << name;
    EXPECT_EQ(image->pixels.size(), static_cast<std::size_t>(image->width * image->height * 4)) << name;
  }
}

TEST(ProceduralTextures, KnowsNoOtherName) { EXPECT_FALSE(paintTexture("no such texture")); }

// A bay's outline lies on the ground: its lines are solid and the ground shows through the middle and the open
// entry (the top edge, toward +z on a plane).
TEST(ProceduralTextures, ABayIsAnOutlineOpenAtItsEntry) {
  const DecodedImage bay = *paintTexture("bay");
  EXPECT_EQ(alphaAt(bay, 0.5f, 0.5f), 0);
  EXPECT_EQ(alphaAt(bay, 0.5f, 0.01f), 0);
  EXPECT_EQ(alphaAt(bay, 0.01f, 0.5f), 255);
  EXPECT_EQ(alphaAt(bay, 0.99f, 0.5f), 255);
  EXPECT_EQ(alphaAt(bay, 0.5f, 0.99f), 255);
}

}  // namespace
}  // namespace curbside
