/*
 * Keeps a tree of objects through its list of owned roots and answers lookups by path or tag by
 * walking that tree. Objects enter the list through adopt and leave it through release, which hand
 * ownership over as unique pointers. Nothing is activated until awaken runs, and the destructor
 * destroys whatever is left.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace curbside {

namespace {
template <class Visit>
void forEachDepthFirst(const std::vector<std::unique_ptr<SceneObject>>& objects, const Visit& visit) {
  for (const auto& object : objects) {
    visit(*object);
    forEachDepthFirst(object->children(), visit);
  }
}
}  // namespace

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() { clear(); }

SceneObject& Scene::createObject(std::string name) {
  auto object = std::make_unique<SceneObject>(*engine_, std::move(name));
  SceneObject& created = *object;
  adopt(std::move(object));
  return created;
}

SceneObject* Scene::find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->name() != head) continue;
    if (slash == std::string_view::npos) return root.get();
    // A miss under this root moves on to the next one, so several roots may share a name.
    if (SceneObject* found = root->findChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

SceneObject* Scene::findWithTag(std::string_view tag) const {
  SceneObject* found = nullptr;
  forEachDepthFirst(roots_, [&](SceneObject& object) {
    // The walk has no early exit, so the test of found keeps the first match from being replaced.
    if (!found && object.compareTag(tag) && object.activeInHierarchy()) found = &object;
  });
  return found;
}

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  forEachDepthFirst(roots_, [&](SceneObject& object) {
    if (object.compareTag(tag) && object.activeInHierarchy()) found.push_back(&object);
  });
  return found;
}

void Scene::awaken() {
  if (live_) return;
  // Set before any root is activated, so a nested call returns at once.
  live_ = true;
  // A snapshot: a behaviour may create roots, or move its own root to the persistent holder,
  // while it loads.
  std::vector<Ref<SceneObject>> roots;
  for (const auto& root : roots_) roots.emplace_back(root.get());
  for (const auto& root : roots) {
    if (root && root->activeSelf()) root->activationChanged(true);
  }
}

void Scene::clear() {
  while (!roots_.empty()) roots_.back()->destroyNow();
}

void Scene::adopt(std::unique_ptr<SceneObject> object) {
  object->scene_ = this;
  object->parent_ = nullptr;
  roots_.push_back(std::move(object));
}

// The object must be a root of this scene, because the search result is used directly. The caller
// becomes the owner.
std::unique_ptr<SceneObject> Scene::release(const SceneObject& object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& root) { return root.get() == &object; });
  std::unique_ptr<SceneObject> released = std::move(*it);
  roots_.erase(it);
  released->scene_ = nullptr;
  return released;
}

}  // namespace curbside
