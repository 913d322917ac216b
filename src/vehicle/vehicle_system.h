#pragma once

#include "engine/core/engine_system.h"
#include "engine/core/tracked.h"
#include "vehicle/control_scheme.h"

namespace curbside {
class Engine;
}

namespace curbside::vehicle {

class DriverControlPanel;
class VehicleController;

// The vehicle package's settings and registry for one engine: the control scheme of the on-screen controls, the
// active player vehicle (the one dashboard buttons and lamps act on) and the on-screen control panel.
class VehicleSystem : public EngineSystem {
 public:
  // The engine's vehicle system, added on first use.
  static VehicleSystem& of(Engine& engine);

  ControlScheme controlScheme() const { return controlScheme_; }
  void setControlScheme(ControlScheme scheme) { controlScheme_ = scheme; }

  // The registered player vehicle, or nullptr when none is registered or it was destroyed.
  VehicleController* activePlayerVehicle() const;
  // Registering replaces the vehicle registered before.
  void registerPlayerVehicle(VehicleController& vehicle);
  void deregisterPlayerVehicle();

  // The enabled on-screen control panel, or nullptr.
  DriverControlPanel* controlPanel() const;
  void setControlPanel(DriverControlPanel* panel);

 private:
  ControlScheme controlScheme_ = ControlScheme::TouchButtons;
  Ref<VehicleController> playerVehicle_;
  Ref<DriverControlPanel> controlPanel_;
};

}  // namespace curbside::vehicle
