#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/behaviour.h"

namespace curbside {

class TypeRegistry;

// Data names the alignment by its number.
enum class TextAlignment { Left = 0, Centre = 1, Right = 2 };

// A label inside its object's UiRect, centred vertically. Disabled, it is not drawn.
class Text : public Behaviour {
 public:
  std::string text;
  int fontSize = 24;  // reference pixels
  glm::vec4 colour{1.f};
  TextAlignment alignment = TextAlignment::Left;

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside
