#pragma once

#include <string>

#include "engine/physics/physics_world.h"
#include "engine/physics/register_physics_types.h"
#include "support/engine_fixture.h"
#include "support/physics_journal.h"

namespace curbside::test {

// A fresh engine with the physics types, stepped one fixed physics step per frame.
class PhysicsSceneFixture : public EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    registerPhysicsTypes(types);
    PhysicsJournal::registerType(types);
  }
  PhysicsWorld& world() { return PhysicsWorld::of(engine()); }
};

}  // namespace curbside::test
