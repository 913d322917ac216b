/*
 * Keeps two groups of lights blinking by two steps that schedule each other. Each step switches
 * both groups in the same call and then books the other one through callLater, so the strings
 * passed there have to match the operation names in registerType. onStart sets the chain going,
 * and no step here ends it.
 */
#include "game/world/props/back_lights_effect.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/render/light.h"

namespace curbside::game {

void BackLightsEffect::onStart() {
  if (secondLights.size() < firstLights.size()) {
    engine().log().warning("BackLightsEffect on " + object().path() + " has " + std::to_string(secondLights.size()) +
                           " second lights for " + std::to_string(firstLights.size()) + " first lights");
  }
  showFirstLight();
}

void BackLightsEffect::showFirstLight() { showGroup(true, "showSecondLight"); }

void BackLightsEffect::showSecondLight() { showGroup(false, "showFirstLight"); }

void BackLightsEffect::showGroup(bool first, const char* next) {
  for (std::size_t i = 0; i < firstLights.size(); ++i) {
    firstLights[i]->object().setActive(first);
    // With 3 first and 2 second lights, i = 2 switches only the first light, since secondLights[2]
    // does not exist.
    if (i < secondLights.size()) secondLights[i]->object().setActive(!first);
  }
  callLater(next, frequency);
}

void BackLightsEffect::registerType(TypeRegistry& types) {
  types.add<BackLightsEffect>("BackLightsEffect")
      .field("firstLights", &BackLightsEffect::firstLights)
      .field("secondLights", &BackLightsEffect::secondLights)
      .field("frequency", &BackLightsEffect::frequency)
      .operation("showFirstLight", &BackLightsEffect::showFirstLight)
      .operation("showSecondLight", &BackLightsEffect::showSecondLight);
}

}  // namespace curbside::game
