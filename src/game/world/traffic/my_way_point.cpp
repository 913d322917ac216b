/*
 * Each frame the walker looks up its current point and either takes a step or, once within
 * minDistance, chooses another index, not both. The state that ties the methods together is num:
 * onStart sets it, target() turns it into an object or null, and pickNext changes it. Clearing go
 * stops the walk until something sets it again.
 */
#include "game/world/traffic/my_way_point.h"

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "game/gameplay/game_play_manager.h"

namespace curbside::game {

void MyWayPoint::onStart() {
  // A missing or empty path gives -1 in reverse, which target() turns into null.
  num = reverse ? lastIndex() : 0;
  random_.seed(randomSeed);
}

void MyWayPoint::onFrame() {
  const SceneObject* point = target();
  if (!point || !go) return;
  if (glm::distance(transform().position(), point->transform().position()) > minDistance) {
    stepTowards(*point);
    return;
  }
  pickNext();
}

// Ignores go and the arrival radius, and leaves num as it is.
void MyWayPoint::Move() {
  if (const SceneObject* point = target()) stepTowards(*point);
}

void MyWayPoint::stepTowards(const SceneObject& point) {
  transform().lookAt(point.transform().position());
  const float step = speed * static_cast<float>(engine().clock().deltaTime());
  transform().setPosition(transform().position() + transform().forward() * step);
}

SceneObject* MyWayPoint::target() const {
  if (!path || num < 0 || num > lastIndex()) return nullptr;
  return path->children()[static_cast<std::size_t>(num)].get();
}

int MyWayPoint::lastIndex() const { return path ? static_cast<int>(path->children().size()) - 1 : -1; }

void MyWayPoint::pickNext() {
  // Tested first, so rand overrides reverse.
  if (rand) {
    num = randomIndex();
  } else if (reverse) {
    // With four points the indices run 3, 2, 1, 0, 3.
    num = num == 0 ? lastIndex() : num - 1;
  } else if (num == lastIndex()) {
    go = false;
    // With num at 0, setting go again sends the walker from the last point to the first.
    num = 0;
  } else {
    ++num;
  }
}

// An empty `waypoints` leaves no range to pick from; the first point is the one pick that stays on the path.
int MyWayPoint::randomIndex() {
  const int count = static_cast<int>(waypoints.size());
  if (count == 0) return 0;
  // Both bounds are inclusive, hence count - 1.
  return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

void MyWayPoint::registerType(TypeRegistry& types) {
  types.add<MyWayPoint>("MyWayPoint")
      .field("waypoints", &MyWayPoint::waypoints)
      .field("path", &MyWayPoint::path)
      .field("gpm", &MyWayPoint::gpm)
      .field("num", &MyWayPoint::num)
      .field("minDistance", &MyWayPoint::minDistance)
      .field("speed", &MyWayPoint::speed)
      .field("rand", &MyWayPoint::rand)
      .field("randomSeed", &MyWayPoint::randomSeed)
      .field("go", &MyWayPoint::go)
      .field("reverse", &MyWayPoint::reverse)
      .operation("Move", &MyWayPoint::Move);
}

}  // namespace curbside::game
