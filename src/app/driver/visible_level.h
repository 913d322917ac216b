#pragma once

#include <string>
#include <vector>

#include "app/planner/obstacle_map.h"
#include "app/planner/planar_pose.h"
#include "app/planner/vehicle_shape.h"

namespace curbside {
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

// A bay the level shows: a final bay ("End") or a hand-over bay ("checkPoint"), centred where its trigger volume is.
struct Bay {
  const SceneObject* object = nullptr;
  std::string path;
  PlanarPose centre;
  bool handOver = false;
};

// What a player sees of the level: only objects that are shown, only their volumes as they stand now.
namespace visible_level {

// The solid volumes that stand on the ground up to roof height, except those of the vehicle driven: walls, kerbs,
// cones, parked and other vehicles. The ground itself is not one.
std::vector<GroundBox> obstacles(Engine& engine, const vehicle::VehicleController& driven);

// The bays that are shown, hand-over bays first.
std::vector<Bay> bays(Engine& engine);

}  // namespace visible_level

}  // namespace curbside::app
