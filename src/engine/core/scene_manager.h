#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_loader.h"

namespace curbside {

class Behaviour;
class Engine;
class Scene;
class SceneObject;

// An asynchronous scene load. Progress climbs over frames to 0.9 when the scene is built, stays
// there while activation is not allowed, and reaches 1 when the new scene has replaced the old.
class AsyncSceneLoad {
 public:
  explicit AsyncSceneLoad(std::string name);
  ~AsyncSceneLoad();
  const std::string& sceneName() const { return name_; }
  float progress() const { return progress_; }
  bool done() const { return done_; }
  bool failed() const { return failed_; }
  bool activationAllowed() const { return activationAllowed_; }
  void setActivationAllowed(bool allowed) { activationAllowed_ = allowed; }

 private:
  friend class SceneManager;
  std::string name_;
  float progress_ = 0.f;
  bool done_ = false;
  bool failed_ = false;
  bool activationAllowed_ = true;
  std::unique_ptr<Scene> staged_;
};

// The active scene, the holder of objects that survive scene loads, and scene changes by name.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  Scene& active() { return *active_; }
  Scene& persistent() { return *persistent_; }
  SceneLoader& loader() { return loader_; }

  // Loads at once, replacing the active scene; a bad file throws LoadError and changes nothing.
  void loadNow(const std::string& name);
  // Replaces the active scene at the end of this frame. A bad file is reported on the console
  // and the current scene stays.
  void load(const std::string& name);
  std::shared_ptr<AsyncSceneLoad> loadAsync(const std::string& name);
  // The scene a load is about to ask for (the player has chosen it, an ad or a fade comes first): its files are read
  // and parsed on other threads meanwhile. Nothing is built or reported here; a bad file is reported by the load.
  void readAhead(const std::string& name) { loader_.readAhead(name); }
  // Moves the root of `object` to the holder of objects that survive scene loads.
  void keepAcrossLoads(SceneObject& object);
  // A template instance, live at once in the active scene (or under `parent`).
  SceneObject& instantiate(const std::string& templateName, SceneObject* parent = nullptr);

  // Lookups over the active scene, then the persistent holder.
  SceneObject* find(std::string_view path) const;
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;

  void forEachLoadedBehaviour(const std::function<void(Behaviour&)>& visit) const;

  // Step 8 of the frame: scene changes requested during it.
  void applyPending();

 private:
  std::unique_ptr<Scene> build(const std::string& name);
  void activate(std::unique_ptr<Scene> scene);
  void advance(AsyncSceneLoad& load);

  Engine* engine_;
  SceneLoader loader_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::optional<std::string> pending_;
  std::vector<std::shared_ptr<AsyncSceneLoad>> asyncLoads_;
};

}  // namespace curbside
