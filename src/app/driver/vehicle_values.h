#pragma once

namespace curbside::app {

class ScenarioLanguage;

// vehicle FIELD
//   the scene's active player vehicle: x, z (m, world), yaw (degrees), speed (km/h along its forward axis), gear
//   (-1 reverse, 0.. forward), steering (-1..1), or name; "none" while no vehicle is registered.
void addVehicleValues(ScenarioLanguage& language);

}  // namespace curbside::app
