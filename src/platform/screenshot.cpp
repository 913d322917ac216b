/*
 * Copies the drawn frame out of OpenGL into tightly packed RGB bytes and saves them through
 * stb_image_write.
 */
#include "platform/screenshot.h"

#include <stb_image_write.h>

#include "engine/render/gl.h"

namespace curbside::platform {

FramePixels readBackBuffer(glm::ivec2 size) {
  FramePixels pixels{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 3)};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  // By default GL pads rows to 4 bytes; at width 5 that is 16 instead of 15, more than the buffer
  // holds.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, pixels.rgb.data());
  return pixels;
}

bool writePng(const std::filesystem::path& file, const FramePixels& pixels, std::string& error) {
  if (pixels.size.x <= 0 || pixels.size.y <= 0) {
    error = "the frame has no pixels";
    return false;
  }
  // A directory that cannot be made shows up as a failed write below.
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  stbi_flip_vertically_on_write(1);
  const int written =
      stbi_write_png(file.string().c_str(), pixels.size.x, pixels.size.y, 3, pixels.rgb.data(), pixels.size.x * 3);
  // The flip is a global setting of the library, so it is put back.
  stbi_flip_vertically_on_write(0);
  if (!written) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace curbside::platform
