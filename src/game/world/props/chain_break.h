#pragma once

#include "engine/core/behaviour.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

// Reports a breaking joint of its object on the console as "chain broke: " and the force in newtons. A broken
// chain does not end the level.
class ChainBreak : public Behaviour {
 public:
  void onJointBreak(float force) override;

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
