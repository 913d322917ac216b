/*
 * Turns a planned path into a row of flat dashes under one scene object, so that a single handle
 * is enough to remove them. Showing a path first clears the previous one, then draws; an exception
 * while drawing ends in the log and does not reach the caller.
 */
#include "app/driver/plan_markers.h"

#include <cmath>
#include <exception>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace curbside::app {

namespace {

constexpr std::size_t kEvery = 2;                 // path points per dash
constexpr const char* kDash = "PlannedPathDash";  // its template: a thin flat box, painted for driving forward
constexpr float kAboveGround = 0.03f;             // m, over the bay markings
constexpr glm::vec4 kBackward{1.f, 0.55f, 0.05f, 1.f};

}  // namespace

void PlanMarkers::show(const std::vector<PathPoint>& points, const DrivenVehicle& vehicle) {
  clear();
  try {
    draw(points, vehicle);
  } catch (const std::exception& error) {
    engine_.log().error("PlannedPath: " + std::string(error.what()));
  }
}

void PlanMarkers::draw(const std::vector<PathPoint>& points, const DrivenVehicle& vehicle) {
  SceneObject& line = engine_.scenes().active().createObject("PlannedPath");
  // Kept before the first dash is made, so that clear() can still remove a line whose drawing
  // threw halfway.
  line_ = line;
  // Six points give dashes 0 to 2 and 2 to 4, leaving point 5 undrawn; fewer than three give none.
  for (std::size_t i = kEvery; i < points.size(); i += kEvery) {
    const PlanarPose& a = points[i - kEvery].pose;
    const PlanarPose& b = points[i].pose;
    // Yaw 0 faces +z, so the shift then is purely along z.
    const glm::vec2 from{a.x + std::sin(a.yaw) * vehicle.middle, a.z + std::cos(a.yaw) * vehicle.middle};
    const glm::vec2 to{b.x + std::sin(b.yaw) * vehicle.middle, b.z + std::cos(b.yaw) * vehicle.middle};
    const glm::vec2 middle = (from + to) * 0.5f;
    const float length = glm::length(to - from);
    // Coinciding ends have no direction and would scale the dash to nothing.
    if (length <= 0.f) continue;
    SceneObject& dash = engine_.scenes().instantiate(kDash, &line);
    dash.transform().setPosition({middle.x, kAboveGround, middle.y});
    // x comes first to match yaw: a step of (1, 0) gives 90 degrees.
    dash.transform().setEuler({0.f, glm::degrees(std::atan2(to.x - from.x, to.y - from.y)), 0.f});
    const glm::vec3 scale = dash.transform().localScale();
    dash.transform().setLocalScale({scale.x, scale.y, length});
    if (!points[i].reverse) continue;
    MeshRenderer* renderer = dash.getComponent<MeshRenderer>();
    if (!renderer || renderer->materials().empty()) continue;
    Material paint = renderer->material();
    paint.colour = kBackward;
    renderer->setMaterial(0, paint);
  }
}

void PlanMarkers::clear() {
  if (line_) line_->destroy();
  line_ = {};
}

}  // namespace curbside::app
