#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

class GamePlayManager;

// Walks its object (a pedestrian, or any mover) along the children of `path`, in order, at `speed`, facing the
// point it walks to. Arriving within `minDistance` of a point picks the next one:
//   rand     a uniformly random index below the length of `waypoints`, forever;
//   reverse  the previous point, from the first back to the last, forever;
//   neither  the next point; the last one stops the walker (go false, num back to 0).
// An index that names no child of `path` (no path, an empty one, or more `waypoints` than points) holds the walker
// where it is.
class MyWayPoint : public Behaviour {
 public:
  std::vector<Ref<SceneObject>> waypoints;  // only its length counts, as the range of random picks
  Ref<SceneObject> path;                    // its children, in order, are the points
  Ref<GamePlayManager> gpm;                 // kept for the scene; unused
  int num = 0;                              // index of the point walked to among the children of path
  float minDistance = 0.f;                  // m, arrival radius
  float speed = 0.f;                        // m/s
  bool rand = false;
  bool go = true;
  bool reverse = false;
  // The random walker's picks follow from this number, so the same scene walks the same way on every run.
  std::uint32_t randomSeed = 1;

  // Starts at the last point when walking backwards, else at the first, and seeds the picks from randomSeed.
  void onStart() override;
  void onFrame() override;

  // One step of this frame towards the point: a full look-at (pitch included), then forward by speed × scaled step.
  void Move();

  static void registerType(TypeRegistry& types);

 private:
  SceneObject* target() const;
  void stepTowards(const SceneObject& point);
  int lastIndex() const;
  void pickNext();
  int randomIndex();

  std::mt19937 random_;
};

}  // namespace curbside::game
