#include "engine/core/scene_loader.h"

#include <deque>
#include <set>

#include "engine/core/asset_path.h"
#include "engine/core/field_codec.h"
#include "engine/core/json_text.h"
#include "engine/core/load_context.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace curbside {

namespace {
// Deep enough for any real layout; stops a file that includes or places itself.
constexpr int kMaxNesting = 16;

const std::set<std::string, std::less<>> kObjectKeys = {"id",       "name",  "tag",        "active",  "position",
                                                        "rotation", "scale", "components", "children"};
const std::set<std::string, std::less<>> kPlacementKeys = {
    "template", "id", "name", "tag", "active", "position", "rotation", "scale", "components", "children", "set"};

void requireKeys(const nlohmann::json& data, const std::set<std::string, std::less<>>& allowed, LoadContext& context) {
  for (const auto& [key, value] : data.items()) {
    if (!allowed.count(key)) context.fail("unknown key '" + key + "'");
  }
}

}  // namespace

struct SceneLoader::Build {
  Scene& scene;
  LoadContext context;
  std::deque<IdScope> scopes;
  int depth = 0;
};

const nlohmann::json& SceneLoader::readJson(const std::string& relativePath) {
  if (auto it = cache_.find(relativePath); it != cache_.end()) return it->second;
  LoadContext context(relativePath);
  // Only plain relative paths inside the assets folder: data never reaches elsewhere on the disk.
  if (!staysInsideFolder(relativePath)) context.fail("not a relative path inside the assets folder");
  const std::optional<std::string> text = readTextFile((engine_->settings().assetsDir / relativePath).string());
  if (!text) context.fail("cannot open the file");
  return cache_.emplace(relativePath, parseJson(*text, relativePath)).first->second;
}

const nlohmann::json& SceneLoader::readFile(const std::string& relativePath, Build& build) {
  try {
    return readJson(relativePath);
  } catch (const LoadError& error) {
    build.context.fail(error.what());  // names the including file and place as well
  }
}

void SceneLoader::buildScene(const std::string& name, Scene& scene) {
  Build build{scene, LoadContext("scenes/" + name + ".json"), {}, 0};
  const nlohmann::json& data = readJson(build.context.file());
  detail::expect(data.is_object(), data, "an object", build.context);
  requireKeys(data, {"objects"}, build.context);
  {
    auto step = build.context.at("objects");
    detail::expect(data.contains("objects") && data["objects"].is_array(), data.value("objects", nlohmann::json()),
                   "an array of objects", build.context);
    IdScope& scope = build.scopes.emplace_back();
    build.context.setScope(&scope);
    buildObjects(data["objects"], build, nullptr, scope);
  }
  build.context.resolveAll();
}

SceneObject& SceneLoader::buildTemplate(const std::string& name, Scene& scene) {
  Build build{scene, LoadContext("templates/" + name + ".json"), {}, 0};
  IdScope& outer = build.scopes.emplace_back();
  SceneObject& root = buildTemplateRoot(name, build, nullptr, outer);
  build.context.resolveAll();
  return root;
}

void SceneLoader::buildObjects(const nlohmann::json& list, Build& build, SceneObject* parent, IdScope& scope) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto step = build.context.at(i);
    const nlohmann::json& entry = list[i];
    if (entry.is_object() && entry.contains("include")) {
      include(entry, build, parent, scope);
    } else {
      buildObject(entry, build, parent, scope);
    }
  }
}

SceneObject& SceneLoader::buildObject(const nlohmann::json& data, Build& build, SceneObject* parent, IdScope& scope) {
  LoadContext& context = build.context;
  detail::expect(data.is_object(), data, "an object", context);
  if (data.contains("template")) return placeTemplate(data, build, parent, scope);
  requireKeys(data, kObjectKeys, context);
  if (!data.contains("name")) context.fail("an object needs a \"name\"");
  std::string name;
  {
    auto step = context.at("name");
    FieldCodec<std::string>::read(name, data["name"], context);
  }
  SceneObject& object = parent ? parent->createChild(name) : build.scene.createObject(name);
  applyObjectKeys(data, object, build, scope);
  return object;
}

void SceneLoader::applyObjectKeys(const nlohmann::json& data, SceneObject& object, Build& build, IdScope& scope) {
  LoadContext& context = build.context;
  if (data.contains("name")) {
    auto step = context.at("name");
    std::string name;
    FieldCodec<std::string>::read(name, data["name"], context);
    object.setName(std::move(name));
  }
  if (data.contains("id")) {
    auto step = context.at("id");
    std::string id;
    FieldCodec<std::string>::read(id, data["id"], context);
    if (!scope.add(id, &object, nullptr)) context.fail("the id '" + id + "' is used twice");
  }
  if (data.contains("tag")) {
    auto step = context.at("tag");
    std::string tag;
    FieldCodec<std::string>::read(tag, data["tag"], context);
    object.setTag(std::move(tag));
  }
  if (data.contains("active")) {
    auto step = context.at("active");
    bool active = true;
    FieldCodec<bool>::read(active, data["active"], context);
    object.setActive(active);
  }
  Transform& transform = object.transform();
  glm::vec3 value;
  if (data.contains("position")) {
    auto step = context.at("position");
    FieldCodec<glm::vec3>::read(value, data["position"], context);
    transform.setLocalPosition(value);
  }
  if (data.contains("rotation")) {
    auto step = context.at("rotation");
    FieldCodec<glm::vec3>::read(value, data["rotation"], context);
    transform.setLocalEuler(value);
  }
  if (data.contains("scale")) {
    auto step = context.at("scale");
    FieldCodec<glm::vec3>::read(value, data["scale"], context);
    transform.setLocalScale(value);
  }
  if (data.contains("components")) {
    auto step = context.at("components");
    const nlohmann::json& components = data["components"];
    detail::expect(components.is_array(), components, "an array of components", context);
    for (std::size_t i = 0; i < components.size(); ++i) {
      auto item = context.at(i);
      readComponent(components[i], object, build, scope);
    }
  }
  if (data.contains("children")) {
    auto step = context.at("children");
    const nlohmann::json& children = data["children"];
    detail::expect(children.is_array(), children, "an array of objects", context);
    buildObjects(children, build, &object, scope);
  }
}

void SceneLoader::readComponent(const nlohmann::json& data, SceneObject& object, Build& build, IdScope& scope) {
  LoadContext& context = build.context;
  detail::expect(data.is_object(), data, "a component object", context);
  if (!data.contains("type") || !data["type"].is_string()) context.fail("a component needs a \"type\" text");
  const std::string typeName = data["type"].get<std::string>();
  const TypeInfo* type = engine_->types().find(typeName);
  if (!type) {
    auto step = context.at("type");
    context.fail("unknown component type '" + typeName + "'");
  }
  if (!type->create) context.fail("the type '" + typeName + "' cannot be created from data");
  Component& component = object.addComponent(*type);
  if (data.contains("id")) {
    auto step = context.at("id");
    std::string id;
    FieldCodec<std::string>::read(id, data["id"], context);
    if (!scope.add(id, nullptr, &component)) context.fail("the id '" + id + "' is used twice");
  }
  readFields(data, component, build);
}

void SceneLoader::readFields(const nlohmann::json& data, Component& component, Build& build) {
  LoadContext& context = build.context;
  for (const auto& [key, value] : data.items()) {
    if (key == "type" || key == "id") continue;
    auto step = context.at(key);
    const FieldInfo* field = component.type().field(key);
    if (!field) context.fail("the type '" + component.type().name + "' has no field '" + key + "'");
    field->read(component, value, context);
  }
}

void SceneLoader::include(const nlohmann::json& data, Build& build, SceneObject* parent, IdScope& scope) {
  LoadContext& context = build.context;
  requireKeys(data, {"include"}, context);
  auto step = context.at("include");
  detail::expect(data["include"].is_string(), data["include"], "a path text", context);
  if (++build.depth > kMaxNesting) context.fail("includes and templates nest too deep (a file includes itself?)");
  const std::string file = "scenes/" + data["include"].get<std::string>();
  const nlohmann::json& included = readFile(file, build);
  {
    auto inFile = context.inFile(file);
    detail::expect(included.is_object(), included, "an object", context);
    requireKeys(included, {"objects"}, context);
    auto objects = context.at("objects");
    const nlohmann::json& list = included.value("objects", nlohmann::json());
    detail::expect(list.is_array(), list, "an array of objects", context);
    buildObjects(list, build, parent, scope);
  }
  --build.depth;
}

SceneObject& SceneLoader::placeTemplate(const nlohmann::json& data, Build& build, SceneObject* parent, IdScope& scope) {
  LoadContext& context = build.context;
  requireKeys(data, kPlacementKeys, context);
  std::string name;
  {
    auto step = context.at("template");
    FieldCodec<std::string>::read(name, data["template"], context);
  }
  SceneObject& root = buildTemplateRoot(name, build, parent, scope);
  // The placement's own keys override the template's root, in the placing file's context.
  applyObjectKeys(data, root, build, scope);
  if (data.contains("set")) {
    auto step = context.at("set");
    applySet(data["set"], root, build);
  }
  return root;
}

SceneObject& SceneLoader::buildTemplateRoot(const std::string& name, Build& build, SceneObject* parent,
                                            IdScope& outer) {
  LoadContext& context = build.context;
  if (++build.depth > kMaxNesting) context.fail("includes and templates nest too deep (a template places itself?)");
  const std::string file = "templates/" + name + ".json";
  const nlohmann::json& data = readFile(file, build);
  IdScope& own = build.scopes.emplace_back(&outer);
  IdScope* previous = context.scope();
  SceneObject* root = nullptr;
  {
    auto inFile = context.inFile(file);
    context.setScope(&own);
    detail::expect(data.is_object(), data, "an object", context);
    requireKeys(data, {"object"}, context);
    if (!data.contains("object")) context.fail("a template needs an \"object\"");
    auto step = context.at("object");
    root = &buildObject(data["object"], build, parent, own);
  }
  context.setScope(previous);
  --build.depth;
  return *root;
}

void SceneLoader::applySet(const nlohmann::json& set, SceneObject& object, Build& build) {
  LoadContext& context = build.context;
  detail::expect(set.is_object(), set, "an object of component types", context);
  for (const auto& [typeName, fields] : set.items()) {
    auto step = context.at(typeName);
    const TypeInfo* type = engine_->types().find(typeName);
    if (!type) context.fail("unknown component type '" + typeName + "'");
    Component* target = nullptr;
    for (const auto& component : object.components()) {
      if (&component->type() == type) target = component.get();
    }
    if (!target) context.fail("the template's root has no component '" + typeName + "'");
    detail::expect(fields.is_object(), fields, "an object of fields", context);
    readFields(fields, *target, build);
  }
}

}  // namespace curbside
