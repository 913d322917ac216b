#pragma once

#include "engine/core/tracked.h"

namespace curbside {

class Behaviour;
class Engine;
class SceneObject;
class Transform;
struct TypeInfo;

// Something attached to a scene object. A component belongs to exactly one object for its whole
// life; the object creates and destroys it. Its type information comes from the type registry.
class Component : public Tracked {
 public:
  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;
  const TypeInfo& type() const { return *type_; }
  // The behaviour this component is, or nullptr. Asked of every component whenever objects load, activate and go
  // and whenever a whole scene's behaviours are walked, so it is one virtual call rather than a dynamic_cast.
  virtual Behaviour* asBehaviour() { return nullptr; }

 private:
  friend class SceneObject;
  friend class Behaviour;
  SceneObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
};

}  // namespace curbside
