/*
 * Uploads a decoded RGBA image as a mip-mapped, repeating GL texture and notes whether it has to
 * be drawn blended.
 */
#include "engine/render/gl_texture.h"

#include <algorithm>

#include "engine/render/gl.h"

namespace curbside {

namespace {
// Alpha is every fourth byte, so the scan starts at 3 and stops at the first value below 255.
bool anyTranslucent(const DecodedImage& image) {
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
    if (image.pixels[i] != 255) return true;
  }
  return false;
}
}  // namespace

GlTexture::GlTexture(const DecodedImage& image) : translucent_(anyTranslucent(image)) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  // The minifying filter set next samples these smaller levels; without them the texture would be
  // incomplete.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

GlTexture::~GlTexture() { glDeleteTextures(1, &id_); }

}  // namespace curbside
