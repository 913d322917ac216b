/*
 * Lights one arrow at a time in a ring of three steps. Each step hands light() its index and the
 * name of the step to follow; light() shows that arrow, hides the others and books the next step,
 * so the index runs 0, 1, 2 and then 0 again.
 */
#include "game/world/props/direction_arrow_anim.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"

namespace curbside::game {

void DirectionArrowAnim::onStart() {
  if (Arrows.size() < kArrowCount) {
    engine().log().warning("DirectionArrowAnim on " + object().path() + " has " + std::to_string(Arrows.size()) +
                           " of its 3 arrows");
  }
  one();
}

void DirectionArrowAnim::one() { light(0, "two"); }

void DirectionArrowAnim::two() { light(1, "three"); }

void DirectionArrowAnim::three() { light(2, "one"); }

void DirectionArrowAnim::light(std::size_t lit, const char* next) {
  // A list of 5 gives 3 here; a list of 2 gives 2, and step three then hides both arrows for one
  // interval.
  const std::size_t present = std::min(Arrows.size(), kArrowCount);
  for (std::size_t i = 0; i < present; ++i) Arrows[i]->setActive(i == lit);
  callLater(next, interval);
}

void DirectionArrowAnim::registerType(TypeRegistry& types) {
  types.add<DirectionArrowAnim>("DirectionArrowAnim")
      .field("Arrows", &DirectionArrowAnim::Arrows)
      .field("interval", &DirectionArrowAnim::interval)
      .operation("one", &DirectionArrowAnim::one)
      .operation("two", &DirectionArrowAnim::two)
      .operation("three", &DirectionArrowAnim::three);
}

}  // namespace curbside::game
