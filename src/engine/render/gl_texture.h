#pragma once

#include "engine/net/image_decoder.h"

namespace curbside {

// An RGBA picture on the GPU, repeating past its edges (texture offsets scroll it) and mip-mapped so that ground
// markings stay calm far away. Needs a current GL context from construction to destruction.
class GlTexture {
 public:
  explicit GlTexture(const DecodedImage& image);
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  unsigned id() const { return id_; }
  // Some pixel is not fully opaque: surfaces with this texture are drawn blended, after the opaque ones.
  bool translucent() const { return translucent_; }

 private:
  unsigned id_ = 0;
  bool translucent_ = false;
};

}  // namespace curbside
