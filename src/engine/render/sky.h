#pragma once

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

namespace curbside {

class TypeRegistry;

// The open air of a scene: a sky that runs from `horizon` to `zenith` with the sun's disc where the scene's light
// comes from, distance fog that fades far things into the horizon, and the grading of the picture (colours are
// taken as sRGB, lit in linear light, exposed, tone mapped and encoded again). Without a Sky, cameras clear to
// their colour and the picture is drawn ungraded. Data: {"type": "Sky", "zenith": [r, g, b], "horizon": [r, g, b],
// "ground": [r, g, b], "sunSize": 1.2, "fogDistance": 320, "exposure": 1.0}.
class Sky : public Behaviour {
 public:
  glm::vec3 zenith{0.1f, 0.27f, 0.64f};
  glm::vec3 horizon{0.64f, 0.76f, 0.9f};
  glm::vec3 ground{0.42f, 0.43f, 0.42f};  // the haze below the horizon
  float sunSize = 1.2f;                   // degrees across the sun's disc
  float fogDistance = 320.f;              // metres at which fog has taken 63 % of a colour; 0 for none
  float exposure = 1.f;

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside
