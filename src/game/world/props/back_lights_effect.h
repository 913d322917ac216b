#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class Light;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

// Two groups of lights blinking in turn, each on for `frequency` scaled seconds, from its first activation for
// ever. The groups are paired by index over firstLights: element i of secondLights goes off when element i of
// firstLights comes on and the other way round. Lights of secondLights beyond firstLights are left alone; a
// secondLights shorter than firstLights is a scene error, reported once on the console, and the missing partners
// are skipped.
class BackLightsEffect : public Behaviour {
 public:
  std::vector<Ref<Light>> firstLights;
  std::vector<Ref<Light>> secondLights;
  float frequency = 0.5f;  // s each group stays on

  void onStart() override;

  void showFirstLight();
  void showSecondLight();

  static void registerType(TypeRegistry& types);

 private:
  void showGroup(bool first, const char* next);
};

}  // namespace curbside::game
