#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace curbside {

class Engine;
class SceneObject;

// A set of root objects that load and unload together. A scene under construction is not live:
// its objects exist but none of their lifecycle moments run until the scene is awakened.
class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  bool live() const { return live_; }
  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }

  SceneObject& createObject(std::string name);
  // An object by a slash-separated path of names starting at a root, or nullptr.
  SceneObject* find(std::string_view path) const;
  // The first object active in the hierarchy with the tag, depth first, or nullptr.
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;

  // Makes the scene live: every active object loads and enables, in document order.
  void awaken();
  // Destroys every object now, running their onDisable and onDestroy.
  void clear();

 private:
  friend class SceneObject;
  friend class SceneManager;
  void adopt(std::unique_ptr<SceneObject> object);
  std::unique_ptr<SceneObject> release(const SceneObject& object);

  Engine* engine_;
  std::string name_;
  bool live_ = false;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace curbside
