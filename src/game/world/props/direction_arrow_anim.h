#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

// Three arrows lit in turn: from its first activation `one` shows element 0 of Arrows and hides elements 1 and 2,
// `two` shows only element 1, `three` only element 2, and each hands over to the next after `interval` scaled
// seconds, for ever. Elements after the third are left alone; a list shorter than three is a scene error,
// reported once on the console, and the missing arrows are skipped.
class DirectionArrowAnim : public Behaviour {
 public:
  static constexpr std::size_t kArrowCount = 3;

  std::vector<Ref<SceneObject>> Arrows;
  float interval = 0.7f;  // s each arrow stays lit

  void onStart() override;

  void one();
  void two();
  void three();

  static void registerType(TypeRegistry& types);

 private:
  void light(std::size_t lit, const char* next);
};

}  // namespace curbside::game
