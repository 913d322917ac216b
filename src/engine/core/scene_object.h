#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/tracked.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

namespace curbside {

class Scene;
struct DeferredContent;

// A named, tagged node of a scene with a transform and components. A parent owns its children;
// a scene owns its root objects. An object is active in the hierarchy when it and all of its
// parents are active, and only then do its behaviours run.
class SceneObject : public Tracked {
 public:
  SceneObject(Engine& engine, std::string name);
  ~SceneObject() override;

  Engine& engine() const { return *engine_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Activation takes effect at once: onLoad/onEnable or onDisable run inside this call.
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  SceneObject& root();
  Scene& scene();
  // Moves this object under `parent` (nullptr: a root of the parent's scene, or of its own).
  // With keepWorldPose the object stays where it is in the world; without, its local pose is kept.
  void setParent(SceneObject* parent, bool keepWorldPose = true);
  SceneObject& createChild(std::string name);
  // A descendant by a path of names separated by '/', or nullptr. Builds what the object's data includes but has not
  // built yet (an include below an inactive object waits for its first activation or lookup).
  SceneObject* findChild(std::string_view path) const;
  // Slash-separated names from the root down to this object.
  std::string path() const;

  template <class T>
  T& addComponent() {
    return static_cast<T&>(addComponent(engine_->types().of<T>()));
  }
  Component& addComponent(const TypeInfo& type);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Behaviours ask for their neighbours every frame, so each answer (none included) is kept until a component is
  // added: components only come and never go while their object lives.
  template <class T>
  T* getComponent() const {
    const std::type_info& wanted = typeid(T);
    for (const FoundComponent& found : found_) {
      if (found.type == &wanted) return static_cast<T*>(found.component);
    }
    T* match = nullptr;
    for (const auto& component : components_) {
      if ((match = dynamic_cast<T*>(component.get()))) break;
    }
    found_.push_back({&wanted, match});
    return match;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = getComponent<T>()) return own;
    for (const auto& child : children_) {
      if (T* found = child->getComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const SceneObject* at = this; at; at = at->parent_) {
      if (T* found = at->getComponent<T>()) return found;
    }
    return nullptr;
  }

  // Destroys this object and its children at the end of the frame.
  void destroy();
  // Destroys at once. Never call it on the object whose behaviour is running.
  void destroyNow();
  bool destroyRequested() const { return destroyRequested_; }

 private:
  friend class Scene;
  friend class SceneLoader;
  friend class Behaviour;
  friend class Engine;
  friend class SceneManager;

  // Whether lifecycle moments run for this object: false while a scene is still being built.
  bool awake() const;
  void activationChanged(bool nowActive);
  void refreshLive(Behaviour& behaviour);
  void tearDown();
  std::unique_ptr<SceneObject> detach();
  // Builds the includes that wait for this object's first activation or lookup.
  void buildDeferred() const;
  // Makes `children` (built apart, not yet loaded) children of this object, from `position` on.
  void insertChildren(std::vector<std::unique_ptr<SceneObject>>& children, std::size_t position);

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  Transform transform_{*this};
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on root objects only
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::unique_ptr<DeferredContent> deferred_;  // null unless part of the object's data waits to be built
  // getComponent's answers by the asked type; a type is asked for by the address of its type_info, so a type with
  // two of them (one per shared library) is merely remembered twice.
  struct FoundComponent {
    const std::type_info* type;
    void* component;
  };
  mutable std::vector<FoundComponent> found_;
};

}  // namespace curbside
