/*
 * Keeps one active and one persistent scene and replaces the active one by name, at once or when
 * applyPending runs. A change has two halves: build makes the new scene from its JSON while the
 * current one is untouched, then activate clears the old scene and awakens the new one, so a
 * LoadError from the build leaves the current scene in place. Asynchronous loads go through the
 * same halves, spread over successive applyPending calls by advance.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/engine.h"
#include "engine/core/load_context.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace curbside {

namespace {
constexpr float kBuiltProgress = 0.9f;
// advance also uses this value as its state: progress below 0.3 means the scene file has not been
// read yet.
constexpr float kReadProgress = 0.3f;

void visitLoaded(const Scene& scene, const std::function<void(Behaviour&)>& visit) {
  std::function<void(const SceneObject&)> walk = [&](const SceneObject& object) {
    for (const auto& component : object.components()) {
      if (auto* behaviour = component->asBehaviour(); behaviour && behaviour->isActiveAndEnabled()) {
        visit(*behaviour);
      }
    }
    for (const auto& child : object.children()) walk(*child);
  };
  for (const auto& root : scene.roots()) walk(*root);
}
}  // namespace

AsyncSceneLoad::AsyncSceneLoad(std::string name) : name_(std::move(name)) {}

AsyncSceneLoad::~AsyncSceneLoad() = default;

SceneManager::SceneManager(Engine& engine)
    : engine_(&engine),
      loader_(engine),
      persistent_(std::make_unique<Scene>(engine, "Persistent")),
      active_(std::make_unique<Scene>(engine, "Empty")) {
  persistent_->awaken();
  active_->awaken();
}

SceneManager::~SceneManager() {
  asyncLoads_.clear();
  active_.reset();
  persistent_.reset();
}

std::unique_ptr<Scene> SceneManager::build(const std::string& name) {
  auto scene = std::make_unique<Scene>(*engine_, name);
  loader_.buildScene(name, *scene);
  return scene;
}

void SceneManager::activate(std::unique_ptr<Scene> scene) {
  // The old scene ends completely (onDisable, onDestroy) before the new one loads.
  active_->clear();
  active_ = std::move(scene);
  active_->awaken();
}

void SceneManager::loadNow(const std::string& name) { activate(build(name)); }

// Only the name is kept, so a second call before applyPending replaces the first.
void SceneManager::load(const std::string& name) { pending_ = name; }

std::shared_ptr<AsyncSceneLoad> SceneManager::loadAsync(const std::string& name) {
  auto load = std::make_shared<AsyncSceneLoad>(name);
  asyncLoads_.push_back(load);
  return load;
}

void SceneManager::keepAcrossLoads(SceneObject& object) {
  SceneObject& root = object.root();
  if (&root.scene() == persistent_.get()) return;
  std::unique_ptr<SceneObject> moved = root.scene().release(root);
  persistent_->adopt(std::move(moved));
}

// The staging scene is not awakened, so the template is built without lifecycle calls, and if the
// build throws, the active scene is unchanged. Parenting comes before activationChanged so that an
// instance placed under an inactive parent does not run onLoad until that parent is activated.
SceneObject& SceneManager::instantiate(const std::string& templateName, SceneObject* parent) {
  Scene staging(*engine_, "Staging");
  SceneObject& built = loader_.buildTemplate(templateName, staging);
  std::unique_ptr<SceneObject> object = staging.release(built);
  SceneObject& placed = *object;
  active_->adopt(std::move(object));
  if (parent) placed.setParent(parent, false);
  if (placed.activeInHierarchy()) placed.activationChanged(true);
  return placed;
}

SceneObject* SceneManager::find(std::string_view path) const {
  SceneObject* found = active_->find(path);
  return found ? found : persistent_->find(path);
}

SceneObject* SceneManager::findWithTag(std::string_view tag) const {
  SceneObject* found = active_->findWithTag(tag);
  return found ? found : persistent_->findWithTag(tag);
}

std::vector<SceneObject*> SceneManager::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found = active_->findAllWithTag(tag);
  for (SceneObject* object : persistent_->findAllWithTag(tag)) found.push_back(object);
  return found;
}

void SceneManager::forEachLoadedBehaviour(const std::function<void(Behaviour&)>& visit) const {
  visitLoaded(*persistent_, visit);
  visitLoaded(*active_, visit);
}

void SceneManager::applyPending() {
  if (pending_) {
    // The request is cleared before the build, so a load asked for while the new scene awakens
    // stays pending for the next call.
    const std::string name = std::exchange(pending_, std::nullopt).value();
    try {
      activate(build(name));
    } catch (const LoadError& error) {
      engine_->log().error(std::string("scene '") + name + "' not loaded: " + error.what());
    }
  }
  // Index loop: activating a scene may start another asynchronous load.
  for (std::size_t i = 0; i < asyncLoads_.size(); ++i) advance(*asyncLoads_[i]);
  std::erase_if(asyncLoads_, [](const auto& load) { return load->done(); });
}

// With activation allowed, the first call takes progress from 0 to 0.3 and the second goes
// straight through 0.9 to 1. Held back, it rests at 0.9, and later calls return at the activation
// check without building again.
void SceneManager::advance(AsyncSceneLoad& load) {
  try {
    if (load.progress_ < kReadProgress) {
      loader_.readJson(SceneLoader::sceneFile(load.name_));
      load.progress_ = kReadProgress;
      return;
    }
    if (!load.staged_) {
      load.staged_ = build(load.name_);
      load.progress_ = kBuiltProgress;
    }
    if (!load.activationAllowed_) return;
    std::unique_ptr<Scene> scene = std::move(load.staged_);
    load.progress_ = 1.f;
    // Set before activate, so code that runs during the swap already sees the load as finished.
    load.done_ = true;
    activate(std::move(scene));
  } catch (const LoadError& error) {
    engine_->log().error(std::string("scene '") + load.name_ + "' not loaded: " + error.what());
    load.failed_ = true;
    load.done_ = true;
  }
}

}  // namespace curbside
