/*
 * Implements a node of the scene tree: ownership of children, activation, components and
 * destruction. setActive, setParent and addComponent work out whether the object is active in a
 * live scene, activationChanged walks the subtree, refreshLive turns the result into onEnable or
 * onDisable, and tearDown ends it. The loaded_ and live_ flags of a behaviour record what it has
 * been through, so repeated walks do not repeat calls. Includes waiting in deferred_ are built
 * just before an activation walk or a path lookup needs them.
 */
#include "engine/core/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/contained_call.h"
#include "engine/core/deferred_content.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace curbside {

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* at = this; at; at = at->parent_) {
    if (!at->activeSelf_) return false;
  }
  return true;
}

// Compares the state of the whole parent chain before and after, not just this flag: under an
// inactive parent both are false, so the flag is stored and nothing runs until the parent is
// activated.
void SceneObject::setActive(bool active) {
  if (active == activeSelf_) return;
  const bool before = activeInHierarchy();
  activeSelf_ = active;
  const bool after = activeInHierarchy();
  if (before != after && awake()) activationChanged(after);
}

SceneObject& SceneObject::root() {
  SceneObject* at = this;
  while (at->parent_) at = at->parent_;
  return *at;
}

Scene& SceneObject::scene() { return *root().scene_; }

bool SceneObject::awake() const { return const_cast<SceneObject*>(this)->scene().live(); }

void SceneObject::setParent(SceneObject* parent, bool keepWorldPose) {
  for (const SceneObject* at = parent; at; at = at->parent_) {
    if (at == this) throw std::logic_error("cannot parent '" + name_ + "' under itself or its own child");
  }
  // The world pose and the scene have to be read while the old parent is still attached, since
  // they depend on the parent chain.
  const glm::vec3 position = transform_.position();
  const glm::quat rotation = transform_.rotation();
  const glm::vec3 scale = transform_.lossyScale();
  const bool wasActive = activeInHierarchy();
  Scene& ownScene = scene();

  std::unique_ptr<SceneObject> self = detach();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
  } else {
    ownScene.adopt(std::move(self));
  }
  if (keepWorldPose) {
    // The local scale is the world scale divided by the new parent's, per axis: 6 under a parent
    // scaled 2 becomes 3.
    const glm::vec3 parentScale = parent ? parent->transform_.lossyScale() : glm::vec3(1.f);
    transform_.localScale_ = scale / parentScale;
    transform_.setPosition(position);
    transform_.setRotation(rotation);
  }
  transform_.changed();

  const bool isActive = activeInHierarchy();
  if (wasActive != isActive && awake()) activationChanged(isActive);
}

SceneObject& SceneObject::createChild(std::string name) {
  auto child = std::make_unique<SceneObject>(*engine_, std::move(name));
  child->parent_ = this;
  SceneObject& created = *child;
  children_.push_back(std::move(child));
  return created;
}

// For "A/B" the head is "A" and "B" is looked up in the matching child. Siblings may share a name,
// so a failed search in one moves on to the next.
SceneObject* SceneObject::findChild(std::string_view path) const {
  if (deferred_) buildDeferred();
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name_ != head) continue;
    if (slash == std::string_view::npos) return child.get();
    if (SceneObject* found = child->findChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

Component& SceneObject::addComponent(const TypeInfo& type) {
  std::unique_ptr<Component> created = type.create();
  created->object_ = this;
  created->type_ = &type;
  Component& component = *created;
  components_.push_back(std::move(created));
  found_.clear();
  auto* behaviour = component.asBehaviour();
  if (behaviour) behaviour->phases_ = type.phases;
  // On an inactive object, or in a scene that is not yet live, onLoad is left to a later
  // activationChanged.
  if (behaviour && awake() && activeInHierarchy()) {
    behaviour->loaded_ = true;
    runContained(*behaviour, "onLoad", AfterFailure::Disable, [behaviour] { behaviour->onLoad(); });
    refreshLive(*behaviour);
  }
  return component;
}

void SceneObject::activationChanged(bool nowActive) {
  // Built first so that the child loop below also reaches the new children.
  if (nowActive && deferred_) buildDeferred();
  // Index loops throughout: a behaviour may add components or children while it loads.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    auto* behaviour = components_[i]->asBehaviour();
    if (!behaviour) continue;
    if (nowActive && !behaviour->loaded_) {
      // Set before the call so that a nested activation from inside onLoad cannot run it twice.
      behaviour->loaded_ = true;
      runContained(*behaviour, "onLoad", AfterFailure::Disable, [behaviour] { behaviour->onLoad(); });
    }
    refreshLive(*behaviour);
    if (!nowActive) behaviour->stopAllRoutines();
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]->activeSelf_) children_[i]->activationChanged(nowActive);
  }
}

// Derives the state afresh from its four conditions, so a call without a change does nothing.
// live_ is updated before the callback, so a nested call compares against the new state.
void SceneObject::refreshLive(Behaviour& behaviour) {
  const bool live = behaviour.loaded_ && behaviour.enabled_ && activeInHierarchy() && awake();
  if (live == behaviour.live_) return;
  behaviour.live_ = live;
  if (live) {
    if (!behaviour.started_) engine_->queueStart(behaviour);
    runContained(behaviour, "onEnable", AfterFailure::Disable, [&] { behaviour.onEnable(); });
  } else {
    runContained(behaviour, "onDisable", AfterFailure::KeepGoing, [&] { behaviour.onDisable(); });
  }
}

void SceneObject::destroy() {
  if (destroyRequested_) return;
  engine_->requestDestroy(*this);
}

void SceneObject::destroyNow() {
  // Runs while the object is still attached, so onDisable and onDestroy can reach its parent and
  // scene.
  tearDown();
  std::unique_ptr<SceneObject> self = detach();
  // `self` goes out of scope here and frees the whole subtree.
}

// Children go before their parent, and onDisable before onDestroy. A behaviour that was never
// loaded gets neither call, but the engine is still told to forget it.
void SceneObject::tearDown() {
  for (const auto& child : children_) child->tearDown();
  for (const auto& component : components_) {
    auto* behaviour = component->asBehaviour();
    if (!behaviour) continue;
    // Whatever these throw, the object still goes: a half-destroyed object would be worse.
    if (behaviour->live_) {
      behaviour->live_ = false;
      runContained(*behaviour, "onDisable", AfterFailure::KeepGoing, [behaviour] { behaviour->onDisable(); });
    }
    if (behaviour->loaded_) {
      behaviour->loaded_ = false;
      runContained(*behaviour, "onDestroy", AfterFailure::KeepGoing, [behaviour] { behaviour->onDestroy(); });
    }
    engine_->forget(*behaviour);
  }
}

// Building what waits is not a change anyone sees: the objects were in the scene's data all along.
void SceneObject::buildDeferred() const { engine_->scenes().loader().buildDeferred(const_cast<SceneObject&>(*this)); }

void SceneObject::insertChildren(std::vector<std::unique_ptr<SceneObject>>& children, std::size_t position) {
  // With 3 children, position 5 becomes 3 and the new ones are appended.
  position = std::min(position, children_.size());
  for (auto& child : children) {
    child->parent_ = this;
    child->transform_.changed();
  }
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(position), std::make_move_iterator(children.begin()),
                   std::make_move_iterator(children.end()));
  children.clear();
}

// Hands ownership to the caller. A former child has no parent until it is placed again, so scene()
// must not be called on it in between.
std::unique_ptr<SceneObject> SceneObject::detach() {
  if (!parent_) return scene_->release(*this);
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& child) { return child.get() == this; });
  std::unique_ptr<SceneObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

}  // namespace curbside
