#pragma once

#include <vector>

#include "app/driver/visible_level.h"
#include "app/planner/parking_planner.h"
#include "engine/core/tracked.h"

namespace curbside {
class Engine;
class SceneObject;
}  // namespace curbside

namespace curbside::app {

// Draws a planned path on the ground for a designer to see what the driver found: a line of thin flat dashes where
// the middle of the vehicle's body will pass, green forward and orange backward. Made of ordinary scene objects in
// the active scene, so a new scene clears them and drawing needs nothing of its own.
class PlanMarkers {
 public:
  explicit PlanMarkers(Engine& engine) : engine_(engine) {}
  ~PlanMarkers() { clear(); }
  PlanMarkers(const PlanMarkers&) = delete;
  PlanMarkers& operator=(const PlanMarkers&) = delete;

  // Replaces the path shown.
  void show(const std::vector<PathPoint>& points, const DrivenVehicle& vehicle);
  void clear();

 private:
  // A template missing from the assets is one console line, and no path is shown.
  void draw(const std::vector<PathPoint>& points, const DrivenVehicle& vehicle);

  Engine& engine_;
  Ref<SceneObject> line_;
};

}  // namespace curbside::app
