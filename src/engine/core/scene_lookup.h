#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace curbside {

// The component of type T that the scene data promises on `object`. Its absence is a scene error: it throws
// std::logic_error naming the object and `typeName`.
template <class T>
T& requiredComponent(SceneObject& object, const char* typeName) {
  T* component = object.getComponent<T>();
  if (!component) throw std::logic_error("'" + object.path() + "' has no " + typeName);
  return *component;
}

// The first component of type T on an object active in `scene`, in document order, or nullptr.
template <class T>
T* firstActiveInScene(const Scene& scene) {
  for (const auto& root : scene.roots()) {
    if (T* found = root->getComponentInChildren<T>()) return found;
  }
  return nullptr;
}

}  // namespace curbside
