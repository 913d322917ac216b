#include "platform/screenshot.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <memory>

#include "support/temp_folder.h"

namespace curbside::platform {
namespace {

// GL reads rows bottom to top; the file must hold them top to bottom.
TEST(Screenshot, WritesThePictureTopRowFirst) {
  test::TempFolder folder;
  FramePixels frame{{2, 2},
                    {0, 0, 255, 0, 0, 255,    // bottom row: blue
                     255, 0, 0, 255, 0, 0}};  // top row: red
  std::string error;
  const auto file = folder.path() / "shots" / "frame.png";
  ASSERT_TRUE(writePng(file, frame, error)) << error;
  int width = 0, height = 0, channels = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(file.string().c_str(), &width, &height, &channels, 3),
                                                   stbi_image_free);
  ASSERT_TRUE(pixels);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 2);
  EXPECT_EQ(pixels.get()[0], 255);  // first pixel of the file: red
  EXPECT_EQ(pixels.get()[2], 0);
  EXPECT_EQ(pixels.get()[6 + 2], 255);  // first pixel of its second row: blue
}

TEST(Screenshot, SaysWhyAFileCannotBeWritten) {
  test::TempFolder folder;
  folder.write("taken", "a file where a folder should be");
  std::string error;
  EXPECT_FALSE(writePng(folder.path() / "taken" / "frame.png", FramePixels{{1, 1}, {1, 2, 3}}, error));
  EXPECT_NE(error.find("frame.png"), std::string::npos);
  EXPECT_FALSE(writePng(folder.path() / "empty.png", FramePixels{}, error));
}

}  // namespace
}  // namespace curbside::platform
