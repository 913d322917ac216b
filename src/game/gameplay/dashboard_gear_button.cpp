/*
 * Turns a gear button press into changes on the vehicle, the player's rigid body, the reverse
 * sound, the mirror and the gear images. A press goes through buttonGearChange, which stores the
 * gear, to ChangeGear, which looks up the active vehicle afresh and acts through park or drive.
 * The gameplay manager `gpm` supplies the body, sound and mirror, so it must be found before any
 * gear is applied.
 */
#include "game/gameplay/dashboard_gear_button.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene_lookup.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/rigid_body.h"
#include "game/gameplay/game_play_manager.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_system.h"

namespace curbside::game {

namespace {

constexpr int kFirstForwardGear = 0;
constexpr int kReverseGear = -1;

}  // namespace

void DashboardGearButton::onStart() {
  // Comes before ChangeGear1, because park dereferences `gpm`.
  gpm = firstActiveInScene<GamePlayManager>(object().scene());
  ChangeGear1();
}

void DashboardGearButton::buttonGearChange(int val) {
  gearDirection = val;
  ChangeGear();
}

vehicle::VehicleController* DashboardGearButton::activePlayerVehicle() const {
  return vehicle::VehicleSystem::of(engine()).activePlayerVehicle();
}

// Pressing reverse, for example, stores 2, starts a change to gear -1 and lights image 2. A value
// outside 0 to 2 switches the vehicle to semi-automatic but shifts nothing.
void DashboardGearButton::ChangeGear() {
  vehicle::VehicleController* vehicle = activePlayerVehicle();
  if (!vehicle) return;
  vehicle->semiAutomaticGear = true;
  switch (gearDirection) {
    case kPark:
      engine().log().info("N");
      gpm->gearAnimator().setBool("isPark", false);
      park(*vehicle);
      showGearImage(kPark);
      break;
    case kDrive:
      engine().log().info("D");
      // Undoes what the reverse case started, as drive() serves both directions and leaves sound
      // and mirror alone.
      gpm->reverseSound->stop();
      gpm->mirror->setActive(false);
      gpm->gearAnimator().setBool("isDrive", false);
      drive(*vehicle, kFirstForwardGear);
      showGearImage(kDrive);
      break;
    case kReverse:
      engine().log().info("R");
      gpm->reverseSound->play();
      gpm->gearAnimator().setBool("isReverse", false);
      gpm->mirror->setActive(true);
      drive(*vehicle, kReverseGear);
      showGearImage(kReverse);
      break;
    default:
      break;
  }
}

void DashboardGearButton::ChangeGear1() {
  vehicle::VehicleController* vehicle = activePlayerVehicle();
  if (!vehicle) return;
  vehicle->semiAutomaticGear = true;
  // Set here as well, so that a later ChangeGear without a new press applies park and not an older
  // gear.
  gearDirection = kPark;
  park(*vehicle);
}

void DashboardGearButton::park(vehicle::VehicleController& vehicle) {
  gpm->reverseSound->stop();
  gpm->mirror->setActive(false);
  vehicle.neutralGear = true;
  // A kinematic body is not moved by forces, which holds the car still; drive() must release it
  // again.
  gpm->playerBody().setKinematic(true);
}

void DashboardGearButton::drive(vehicle::VehicleController& vehicle, int gear) {
  vehicle.startGearChange(gear);
  vehicle.neutralGear = false;
  gpm->playerBody().setKinematic(false);
}

// The gear value doubles as the index, so `gearImg` must follow the order of the Gear enum.
// Clearing all images first leaves a single one lit, whichever was lit before.
void DashboardGearButton::showGearImage(int gear) {
  for (const Ref<SceneObject>& image : gearImg) image->setActive(false);
  gearImg.at(gear)->setActive(true);
}

void DashboardGearButton::registerType(TypeRegistry& types) {
  types.add<DashboardGearButton>("DashboardGearButton")
      .field("gpm", &DashboardGearButton::gpm)
      .field("gearImg", &DashboardGearButton::gearImg)
      .field("gearDirection", &DashboardGearButton::gearDirection)
      .operation("buttonGearChange", &DashboardGearButton::buttonGearChange)
      .operation("ChangeGear", &DashboardGearButton::ChangeGear)
      .operation("ChangeGear1", &DashboardGearButton::ChangeGear1);
}

}  // namespace curbside::game
