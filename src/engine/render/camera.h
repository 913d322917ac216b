#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/behaviour.h"

namespace curbside {

class Engine;
class TypeRegistry;

// A view of the world from its object, looking along the object's forward axis. Cameras draw in order of
// depth, so a higher depth is drawn later, on top. A camera with a target texture draws into that texture (a
// rear-view mirror) instead of the screen; images show it by the texture's name.
class Camera : public Behaviour {
 public:
  float fov = 60.f;         // vertical field of view, degrees
  float nearPlane = 0.3f;   // metres
  float farPlane = 1000.f;  // metres
  float depth = 0.f;
  std::string targetTexture;  // empty: the screen
  glm::vec4 clearColour{0.19f, 0.3f, 0.47f, 1.f};

  // The camera the player sees: of the active and enabled cameras that draw to the screen, the one with the
  // highest depth, the first in scene order on a tie; nullptr when there is none.
  static Camera* main(Engine& engine);

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside
