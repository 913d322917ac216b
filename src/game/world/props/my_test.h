#pragma once

#include "engine/core/behaviour.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

// Writes "Screen Enabled" on the console each time its screen is shown and "Screen Disabled" each time it is
// hidden.
class MyTest : public Behaviour {
 public:
  void onEnable() override;
  void onDisable() override;

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
