#pragma once

#include <string>

#include "engine/physics/physics_world.h"
#include "engine/physics/register_physics_types.h"
#include "physics_journal.h"
#include "support/engine_fixture.h"

namespace curbside::test {

// A fresh engine with the physics types, stepped one fixed physics step per frame.
class PhysicsSceneFixture : public EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    registerPhysicsTypes(types);
    PhysicsJournal::registerType(types);
  }
  void physicsSteps(int steps) { step(steps, Clock::kFixedStep); }
  SceneObject& object(const std::string& path) {
    SceneObject* found = scene().find(path);
    if (!found) throw std::runtime_error("no object " + path);
    return *found;
  }
  template <class T>
  T& component(const std::string& path) {
    T* found = object(path).getComponent<T>();
    if (!found) throw std::runtime_error("no such component on " + path);
    return *found;
  }
  PhysicsWorld& world() { return PhysicsWorld::of(engine()); }
};

}  // namespace curbside::test
