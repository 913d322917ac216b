#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::vehicle {
class VehicleController;
}

namespace curbside::game {

class GamePlayManager;

// The gear selector of the driving display: park, drive or reverse for the active player vehicle. Park raises the
// vehicle's neutral-gear flag (the park flag the final bay waits for) and holds the player's rigid body kinematic;
// drive and reverse start the gear change and release the body. Without an active player vehicle nothing changes.
class DashboardGearButton : public Behaviour {
 public:
  enum Gear { kPark = 0, kDrive = 1, kReverse = 2 };

  Ref<GamePlayManager> gpm;               // found in the scene at first activation
  std::vector<Ref<SceneObject>> gearImg;  // gear images: element 0 park, 1 drive, 2 reverse
  int gearDirection = kPark;

  void onStart() override;  // finds the gameplay manager, then puts the vehicle in park

  void buttonGearChange(int val);
  void ChangeGear();   // applies gearDirection
  void ChangeGear1();  // park, leaving the gear hints and images as they are

  static void registerType(TypeRegistry& types);

 private:
  vehicle::VehicleController* activePlayerVehicle() const;
  void park(vehicle::VehicleController& vehicle);
  void drive(vehicle::VehicleController& vehicle, int gear);
  void showGearImage(int gear);
};

}  // namespace curbside::game
