#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace curbside {

class Engine;
class IdScope;
class JsonFileCache;
class LoadContext;
class Scene;
class SceneObject;
class Component;
struct DeferredInclude;

// Builds scenes and template instances from the JSON files under the assets folder:
//   scenes/NAME.json     {"objects": [OBJECT, ...]}
//   templates/NAME.json  {"object": OBJECT}
// OBJECT is {"id", "name", "tag", "active", "position", "rotation" (Euler degrees), "scale",
// "components": [{"type": T, "id", FIELD: VALUE, ...}], "children": [OBJECT, ...]} (all optional
// but "name"), or {"include": "PATH"} which splices in the objects of scenes/PATH, or a template
// placement {"template": NAME, "id", "name", "tag", "active", "position", "rotation", "scale",
// "components", "children", "set": {TYPE: {FIELD: VALUE}}} that overrides the template's root.
// References are {"ref": ID}; ids are unique per file, and a template instance has ids of its own.
// Everything is checked before anything starts: a bad file throws LoadError naming the file and
// the JSON path, and the half-built objects are thrown away without a single lifecycle call.
// An include below an object that is inactive when it is built waits: its file is read and its objects built at the
// object's first activation or when a path below the object is looked up, before anything of it could be seen (the
// gameplay scene holds 50 level layouts and plays one). A reference from elsewhere to an id of such a part is filled
// in when the part is built; the part itself refers to what is built already. A bad part is one console error naming
// the object, and the object goes on without what it includes.
class SceneLoader {
 public:
  explicit SceneLoader(Engine& engine);
  ~SceneLoader();

  // Reads and parses a file below the assets folder; cached, since templates are placed often. The files it names
  // are parsed ahead (JsonFileCache).
  const nlohmann::json& readJson(const std::string& relativePath);
  // Has the scene's file and what it names parsed on the workers while the game goes on, for a build to come.
  void readAhead(const std::string& sceneName);
  // Builds the scene's objects into `scene`, which must not be live.
  void buildScene(const std::string& name, Scene& scene);
  // Where the file of scene `name` lies below the assets folder.
  static std::string sceneFile(const std::string& name);
  // Builds one instance of a template as a root of `scene`, which must not be live.
  SceneObject& buildTemplate(const std::string& name, Scene& scene);
  // Builds what waits below `object` (SceneObject calls it on activation and lookup).
  void buildDeferred(SceneObject& object);

 private:
  struct Build;
  struct ObjectKey;
  static constexpr std::size_t kObjectKeyCount = 9;
  static const ObjectKey kObjectKeys[kObjectKeyCount];
  // An object's values by key, in the order of kObjectKeys; null where the object does not have the key.
  using ObjectValues = std::array<const nlohmann::json*, kObjectKeyCount>;

  void buildObjects(const nlohmann::json& list, Build& build, SceneObject* parent, IdScope& scope);
  SceneObject& buildObject(const nlohmann::json& data, Build& build, SceneObject* parent, IdScope& scope);
  SceneObject& placeTemplate(const nlohmann::json& data, Build& build, SceneObject* parent, IdScope& scope);
  SceneObject& buildTemplateRoot(const std::string& name, Build& build, SceneObject* parent, IdScope& outer);
  void include(const nlohmann::json& data, Build& build, SceneObject* parent, IdScope& scope);
  void buildIncluded(const std::string& file, Build& build, SceneObject* parent, IdScope& scope);
  void defer(const std::string& file, Build& build, SceneObject& parent, IdScope& scope);
  // Builds one waiting include into `object` and returns how many children it added.
  std::size_t buildDeferredInclude(const DeferredInclude& include, SceneObject& object, std::size_t offset);
  void resolveWaiting(const DeferredInclude& include, SceneObject& object);
  void applyObjectKeys(const ObjectValues& values, SceneObject& object, Build& build, IdScope& scope);
  // Fails on a key that is neither an object key nor one of `extra`.
  static ObjectValues objectValues(const nlohmann::json& data, std::initializer_list<std::string_view> extra,
                                   LoadContext& context);
  void readComponent(const nlohmann::json& data, SceneObject& object, Build& build, IdScope& scope);
  void applySet(const nlohmann::json& set, SceneObject& object, Build& build);
  void readFields(const nlohmann::json& data, Component& component, Build& build);
  const nlohmann::json& readFile(const std::string& relativePath, Build& build);

  Engine* engine_;
  std::unique_ptr<JsonFileCache> files_;
};

}  // namespace curbside
