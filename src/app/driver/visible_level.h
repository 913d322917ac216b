#pragma once

#include <string>
#include <vector>

#include "app/planner/obstacle_map.h"
#include "app/planner/planar_pose.h"
#include "app/planner/vehicle_shape.h"
#include "engine/core/tracked.h"

namespace curbside {
class Collider;
class Engine;
class SceneObject;
}  // namespace curbside

namespace curbside::vehicle {
class VehicleController;
}

namespace curbside::app {

// The vehicle being driven as the planner sees it: its shape about the rear axle, and where that axle sits.
struct DrivenVehicle {
  VehicleShape shape;
  double rearAxle = -1.3;  // m of the rear axle's middle along the vehicle's forward axis from its origin
  double middle = 1.2;     // m from the rear axle forward to the middle of the body

  static DrivenVehicle of(const vehicle::VehicleController& vehicle);
  // Where its rear axle stands now.
  PlanarPose pose(const vehicle::VehicleController& vehicle) const;
  // The rear axle's pose with the body centred on `centre` facing `yaw`.
  PlanarPose centredOn(double x, double z, double yaw) const;
};

// A bay the level shows: a final bay ("End"), a hand-over bay ("checkPoint") or the stop by a trash can where the
// garbage truck parks for its pick-up ("PickUp"), centred where its trigger volume is.
struct Bay {
  const SceneObject* object = nullptr;
  std::string path;
  PlanarPose centre;
  bool handOver = false;
  bool pickUp = false;
};

// A scored zone on the way: a turn ("Left", "Right"), a traffic light's zone ("Signal"), a stop point ("Hazard").
struct Zone {
  enum class Kind { Left, Right, Signal, Stop };
  const SceneObject* object = nullptr;
  std::string path;
  Kind kind = Kind::Left;
  PlanarPose centre;
  double halfWidth = 0.0;   // m of its area to each side of the centre, across its yaw
  double halfLength = 0.0;  // m ahead and behind, along its yaw
};

// Something that moves on its own: a traffic car, a pedestrian. Seen where it is and how fast it goes.
struct Mover {
  double x = 0.0;
  double z = 0.0;
  double velocityX = 0.0;  // m/s
  double velocityZ = 0.0;
};

// What a player sees of the level: only objects that are shown, only their volumes as they stand now.
namespace visible_level {

// The solid volumes that stand on the ground up to roof height, except those of the vehicle driven and those that
// move by themselves: walls, kerbs, cones, parked and other vehicles. The ground itself is not one.
std::vector<GroundBox> obstacles(Engine& engine, const vehicle::VehicleController& driven);

// The solid volumes that an animation of the level moves: barrier arms, sliding blocks. Where one stands now says
// little about where it stands when the vehicle gets there (an arm down now is up by then), so plans do not go
// round them; the driver waits while one stands in its way (standingIn).
std::vector<Ref<Collider>> animatedVolumes(Engine& engine);

// Those of `volumes` that stand on the ground up to roof height now, as they stand.
std::vector<GroundBox> standingIn(const std::vector<Ref<Collider>>& volumes);

// The bays that are shown, in the order they are driven to: pick-up stops, hand-over bays, the final bay.
std::vector<Bay> bays(Engine& engine);

// The scored zones shown.
std::vector<Zone> zones(Engine& engine);

// The solid volumes on bodies that code moves (traffic, pedestrians, whether under way now or not), except the
// vehicle driven: looked up once, then watched with movers().
std::vector<Ref<Collider>> moverVolumes(Engine& engine, const vehicle::VehicleController& driven);

// Those of `volumes` that move now, where they are and how fast they go.
std::vector<Mover> movers(const std::vector<Ref<Collider>>& volumes);

// The green lamp of the traffic light nearest to (x, z), shown while the light is green; none without a light.
Ref<SceneObject> greenLampNear(Engine& engine, double x, double z);

}  // namespace visible_level

}  // namespace curbside::app
