#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/behaviour.h"

namespace curbside {

class TypeRegistry;

// A picture filling its object's UiRect, tinted by `colour`. Disabled, it is not drawn.
class Image : public Behaviour {
 public:
  // An image by name: a picture of the game's assets, or the target texture of a camera (a mirror).
  std::string sprite;
  glm::vec4 colour{1.f};
  // A picture stops the pointer from reaching what lies under it, unless it is only an overlay (a flash over the
  // whole display) that must leave the controls under it working.
  bool blocksPointer = true;
  // Drawn left for right, as a mirror shows what lies behind: a rear-view camera's picture.
  bool mirrored = false;
  // Set by code only: a picture made at run time (a downloaded tile) by its TextureStore id, shown instead of
  // `sprite`; 0 shows `sprite`.
  int runtimeTexture = 0;

  float fillAmount() const { return fillAmount_; }
  // The part shown, from the left edge: limited to [0, 1].
  void setFillAmount(float amount);

  static void registerType(TypeRegistry& types);

 private:
  float fillAmount_ = 1.f;
};

}  // namespace curbside
