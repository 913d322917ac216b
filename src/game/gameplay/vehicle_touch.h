#pragma once

#include "engine/core/behaviour.h"

namespace curbside {
class TypeRegistry;
struct Contact;
}  // namespace curbside

namespace curbside::game {

// On the player's vehicle: a touch of its body against something upright that is not an obstacle (a wall, a fence,
// a kerb, an obstacle already spent) tells the scene's GamePlayManager, which answers with a lighter flash and a
// bump. It costs nothing; obstacles count their own hits. Touches along the ground (a normal within about 45
// degrees of straight up) and gentle brushes below kMinimumImpulse are left out.
class VehicleTouch : public Behaviour {
 public:
  static constexpr float kMinimumImpulse = 50.f;  // N·s
  static constexpr float kGroundNormalY = 0.7f;

  void onContactBegin(const Contact& contact) override;

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
