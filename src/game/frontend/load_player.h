#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"
#include "engine/render/material.h"

namespace curbside {
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

// Shows the chosen vehicle (GameConstants::activeCharacter) at its first activation, either as a material of the
// mesh renderer on its own object (`isMaterial`: entry activeCharacter - 1 of `materialToRender` replaces the
// renderer's material `MaterialLayerNumber`) or as one object of `objectsToRender` (that entry active, the others
// not). Both lists hold one entry per vehicle in catalogue order; an entry or a material index that is not there
// throws std::out_of_range.
class LoadPlayer : public Behaviour {
 public:
  bool isMaterial = false;
  std::int32_t MaterialLayerNumber = 0;
  std::vector<Material> materialToRender;
  std::vector<Ref<SceneObject>> objectsToRender;

  void onStart() override;

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
