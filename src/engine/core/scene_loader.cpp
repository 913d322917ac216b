/*
 * Turns JSON scene, include and template files into objects and components of a scene. A Build
 * carries the target scene, the error context, the nesting depth and the shared remainder through
 * the recursive calls; ids are collected in scopes on the way, and references are resolved once
 * the tree stands. An include under an inactive parent is only noted on that parent; buildDeferred
 * later builds it in a staging scene and moves the result into place. Bad data ends a scene or
 * template build, while a deferred include that fails is logged and skipped.
 */
#include "engine/core/scene_loader.h"

#include <algorithm>
#include <deque>

#include "engine/core/deferred_content.h"
#include "engine/core/field_codec.h"
#include "engine/core/json_file_cache.h"
#include "engine/core/load_context.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace curbside {

namespace {
// Deep enough for any real layout; stops a file that includes or places itself.
constexpr int kMaxNesting = 16;
// Where "name" is in SceneLoader::kObjectKeys.
constexpr std::size_t kNameKey = 0;

template <class V>
V read(const nlohmann::json& data, LoadContext& context) {
  V value{};
  FieldCodec<V>::read(value, data, context);
  return value;
}

// The member `key` of an object, or null when it has none; unlike json::value, no copy of the member is made.
const nlohmann::json& memberOf(const nlohmann::json& object, std::string_view key) {
  // Static, so the returned reference stays valid. Callers test the kind of the result, and a
  // missing key then fails like a value of the wrong kind.
  static const nlohmann::json kAbsent;
  const auto found = object.find(key);
  return found == object.end() ? kAbsent : *found;
}

// Fails on any key other than `allowed` (a file's "objects", an include's "include", a template's "object").
void requireOnlyKey(const nlohmann::json& data, std::string_view allowed, LoadContext& context) {
  for (auto member = data.begin(); member != data.end(); ++member) {
    if (member.key() != allowed) context.fail("unknown key '" + member.key() + "'");
  }
}

}  // namespace

// State of one build, passed down by reference. The remainder is shared because deferred includes
// hold on to it, with its scopes and waiting references, after the build itself is gone.
struct SceneLoader::Build {
  Scene& scene;
  LoadContext context;
  std::shared_ptr<LoadRemainder> remainder = std::make_shared<LoadRemainder>();
  int depth = 0;
  int deferred = 0;  // includes this build left for later

  // References to ids of parts this build left for later wait for them; otherwise an unknown id fails the load.
  void resolveAll() { context.resolveAll(deferred > 0 ? &remainder->waiting : nullptr); }
};

SceneLoader::SceneLoader(Engine& engine)
    : engine_(&engine), files_(std::make_unique<JsonFileCache>(engine.settings().assetsDir)) {}

SceneLoader::~SceneLoader() = default;

const nlohmann::json& SceneLoader::readJson(const std::string& relativePath) { return files_->get(relativePath); }

// A failed read is raised again through the build's context. The catch has no return value, so it
// relies on fail never returning.
const nlohmann::json& SceneLoader::readFile(const std::string& relativePath, Build& build) {
  try {
    return readJson(relativePath);
  } catch (const LoadError& error) {
    build.context.fail(error.what());  // names the including file and place as well
  }
}

std::string SceneLoader::sceneFile(const std::string& name) { return "scenes/" + name + ".json"; }

void SceneLoader::readAhead(const std::string& sceneName) { files_->readAhead(sceneFile(sceneName)); }

void SceneLoader::buildScene(const std::string& name, Scene& scene) {
  Build build{scene, LoadContext(sceneFile(name))};
  const nlohmann::json& data = readJson(build.context.file());
  detail::expect(data.is_object(), data, "an object", build.context);
  requireOnlyKey(data, "objects", build.context);
  {
    auto step = build.context.at("objects");
    const nlohmann::json& objects = memberOf(data, "objects");
    detail::expect(objects.is_array(), objects, "an array of objects", build.context);
    // Nested templates add more scopes while this address is in use, and deferred includes keep it
    // even longer, so the container must not move its elements when it grows.
    IdScope& scope = build.remainder->scopes.emplace_back();
    build.context.setScope(&scope);
    buildObjects(objects, build, nullptr, scope);
  }
  // Runs after the last object is built, so a reference may name an id that comes later in the
  // file.
  build.resolveAll();
}

// The outer scope gets no ids from the template: they go into the scope that buildTemplateRoot
// nests inside it.
SceneObject& SceneLoader::buildTemplate(const std::string& name, Scene& scene) {
  Build build{scene, LoadContext(templateFile(name))};
  IdScope& outer = build.remainder->scopes.emplace_back();
  SceneObject& root = buildTemplateRoot(name, build, nullptr, outer);
  build.resolveAll();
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

// Keys are checked before the object is created, so an unknown key or a missing name leaves no
// half-made object. The object starts with an empty name, and the first table entry sets the real
// one.
SceneObject& SceneLoader::buildObject(const nlohmann::json& data, Build& build, SceneObject* parent, IdScope& scope) {
  LoadContext& context = build.context;
  detail::expect(data.is_object(), data, "an object", context);
  // Leaves before the name check: a placement may omit "name" and keep the one its template gives.
  if (data.contains("template")) return placeTemplate(data, build, parent, scope);
  const ObjectValues values = objectValues(data, {}, context);
  if (!values[kNameKey]) context.fail("an object needs a \"name\"");
  SceneObject& object = parent ? parent->createChild("") : build.scene.createObject("");
  applyObjectKeys(values, object, build, scope);
  return object;
}

// The keys of an object in data, in the order they apply: the id before the components that may refer to it, the
// children last, so that a child's references find their targets in the parent.
struct SceneLoader::ObjectKey {
  std::string_view name;
  void (*apply)(SceneLoader& loader, const nlohmann::json& value, SceneObject& object, Build& build, IdScope& scope);
};

// The order of entries is the order of application, and kNameKey must stay the index of "name".
// "active" has to precede "children", since an include among the children is deferred or built
// depending on whether its parent is active by then.
const SceneLoader::ObjectKey SceneLoader::kObjectKeys[kObjectKeyCount] = {
    {"name", [](SceneLoader&, const nlohmann::json& value, SceneObject& object, Build& build,
                IdScope&) { object.setName(read<std::string>(value, build.context)); }},
    {"id",
     [](SceneLoader&, const nlohmann::json& value, SceneObject& object, Build& build, IdScope& scope) {
       const auto id = read<std::string>(value, build.context);
       if (!scope.add(id, &object, nullptr)) build.context.fail("the id '" + id + "' is used twice");
     }},
    {"tag", [](SceneLoader&, const nlohmann::json& value, SceneObject& object, Build& build,
               IdScope&) { object.setTag(read<std::string>(value, build.context)); }},
    {"active", [](SceneLoader&, const nlohmann::json& value, SceneObject& object, Build& build,
                  IdScope&) { object.setActive(read<bool>(value, build.context)); }},
    {"position", [](SceneLoader&, const nlohmann::json& value, SceneObject& object, Build& build,
                    IdScope&) { object.transform().setLocalPosition(read<glm::vec3>(value, build.context)); }},
    {"rotation", [](SceneLoader&, const nlohmann::json& value, SceneObject& object, Build& build,
                    IdScope&) { object.transform().setLocalEuler(read<glm::vec3>(value, build.context)); }},
    {"scale", [](SceneLoader&, const nlohmann::json& value, SceneObject& object, Build& build,
                 IdScope&) { object.transform().setLocalScale(read<glm::vec3>(value, build.context)); }},
    {"components",
     [](SceneLoader& loader, const nlohmann::json& value, SceneObject& object, Build& build, IdScope& scope) {
       detail::expect(value.is_array(), value, "an array of components", build.context);
       for (std::size_t i = 0; i < value.size(); ++i) {
         auto item = build.context.at(i);
         loader.readComponent(value[i], object, build, scope);
       }
     }},
    {"children",
     [](SceneLoader& loader, const nlohmann::json& value, SceneObject& object, Build& build, IdScope& scope) {
       detail::expect(value.is_array(), value, "an array of objects", build.context);
       loader.buildObjects(value, build, &object, scope);
     }},
};

// One pass over the object's own keys (an object has a few of the nine).
SceneLoader::ObjectValues SceneLoader::objectValues(const nlohmann::json& data,
                                                    std::initializer_list<std::string_view> extra,
                                                    LoadContext& context) {
  // All slots start as null, which later means the key is absent. The pointers lead into data, so
  // it must outlive the result. An object with just "name" and "position" fills slots 0 and 4.
  ObjectValues values{};
  for (auto member = data.begin(); member != data.end(); ++member) {
    const std::string& key = member.key();
    const auto known = std::ranges::find(kObjectKeys, key, &ObjectKey::name);
    if (known != std::end(kObjectKeys)) {
      values[static_cast<std::size_t>(known - std::begin(kObjectKeys))] = &*member;
    } else if (std::ranges::find(extra, key) == extra.end()) {
      context.fail("unknown key '" + key + "'");
    }
  }
  return values;
}

// Walks the table rather than the data, so "id" in slot 1 applies before "components" in slot 7
// however the file orders them.
void SceneLoader::applyObjectKeys(const ObjectValues& values, SceneObject& object, Build& build, IdScope& scope) {
  for (std::size_t i = 0; i < kObjectKeyCount; ++i) {
    if (!values[i]) continue;
    auto step = build.context.at(kObjectKeys[i].name);
    kObjectKeys[i].apply(*this, *values[i], object, build, scope);
  }
}

void SceneLoader::readComponent(const nlohmann::json& data, SceneObject& object, Build& build, IdScope& scope) {
  LoadContext& context = build.context;
  detail::expect(data.is_object(), data, "a component object", context);
  const nlohmann::json& typeValue = memberOf(data, "type");
  // A missing type arrives here as null, so one test covers both absence and a wrong kind.
  if (!typeValue.is_string()) context.fail("a component needs a \"type\" text");
  const std::string& typeName = typeValue.get_ref<const std::string&>();
  const TypeInfo* type = engine_->types().find(typeName);
  if (!type) {
    auto step = context.at("type");
    context.fail("unknown component type '" + typeName + "'");
  }
  if (!type->create) context.fail("the type '" + typeName + "' cannot be created from data");
  Component& component = object.addComponent(*type);
  context.setOwner(&component);
  if (const auto idValue = data.find("id"); idValue != data.end()) {
    auto step = context.at("id");
    std::string id;
    FieldCodec<std::string>::read(id, *idValue, context);
    // Objects and components share one scope, so a component cannot reuse the id of an object in
    // it either.
    if (!scope.add(id, nullptr, &component)) context.fail("the id '" + id + "' is used twice");
  }
  readFields(data, component, build);
  // Goes from the type itself up through its bases, so inherited checks run too. They are queued
  // until references are resolved. The lambda's contract refers to the element inside the type,
  // not to a loop variable, and so is still valid when it runs later.
  for (const TypeInfo* info = type; info; info = info->base) {
    for (const auto& contract : info->loadChecks) {
      context.afterResolve([&component, &contract](LoadContext& where) { contract(component, where); });
    }
  }
  context.setOwner(nullptr);
}

void SceneLoader::readFields(const nlohmann::json& data, Component& component, Build& build) {
  LoadContext& context = build.context;
  for (const auto& [key, value] : data.items()) {
    // These two keys are not fields; readComponent has handled them already.
    if (key == "type" || key == "id") continue;
    auto step = context.at(key);
    const FieldInfo* field = component.type().field(key);
    if (!field) context.fail("the type '" + component.type().name + "' has no field '" + key + "'");
    field->read(component, value, context);
  }
}

void SceneLoader::include(const nlohmann::json& data, Build& build, SceneObject* parent, IdScope& scope) {
  LoadContext& context = build.context;
  requireOnlyKey(data, "include", context);
  auto step = context.at("include");
  detail::expect(data["include"].is_string(), data["include"], "a path text", context);
  const std::string file = includedFile(data["include"].get<std::string>());
  // Without a parent the include stands at the top of a scene and is built at once. Below an
  // inactive object, even one whose inactive ancestor is further up, it waits.
  if (parent && !parent->activeInHierarchy()) {
    defer(file, build, *parent, scope);
  } else {
    buildIncluded(file, build, parent, scope);
  }
}

void SceneLoader::buildIncluded(const std::string& file, Build& build, SceneObject* parent, IdScope& scope) {
  LoadContext& context = build.context;
  // Starting from depth 0, sixteen nested levels pass and the seventeenth fails. Templates count
  // on the same counter, so a cycle that alternates between includes and templates ends too.
  if (++build.depth > kMaxNesting) context.fail("includes and templates nest too deep (a file includes itself?)");
  // Read before the context enters the file, so a read failure is reported at the place that
  // includes it.
  const nlohmann::json& included = readFile(file, build);
  {
    auto inFile = context.inFile(file);
    detail::expect(included.is_object(), included, "an object", context);
    requireOnlyKey(included, "objects", context);
    auto objects = context.at("objects");
    const nlohmann::json& list = memberOf(included, "objects");
    detail::expect(list.is_array(), list, "an array of objects", context);
    buildObjects(list, build, parent, scope);
  }
  --build.depth;
}

void SceneLoader::defer(const std::string& file, Build& build, SceneObject& parent, IdScope& scope) {
  if (!parent.deferred_) parent.deferred_ = std::make_unique<DeferredContent>();
  // The position counts the children built so far, leaving out other deferred includes. The depth
  // is saved so that a file which includes itself under an inactive object still reaches the
  // nesting limit.
  parent.deferred_->includes.push_back({file, build.context.file(), build.context.path(), parent.children().size(),
                                        &scope, build.depth, build.remainder});
  // The remainder's count spans the whole load and falls as includes are built, while the build's
  // own count only decides whether its unknown ids may wait.
  ++build.remainder->unbuilt;
  ++build.deferred;
}

void SceneLoader::buildDeferred(SceneObject& object) {
  // Taken first: building may look the object up again.
  const std::unique_ptr<DeferredContent> content = std::move(object.deferred_);
  // Shifts later includes past what earlier ones inserted. With children A and B, an include X
  // between them and Y after them, the positions are 1 and 2; if X adds two objects, Y goes in at
  // 2 + 2 = 4, behind B.
  std::size_t added = 0;
  for (const DeferredInclude& include : content->includes) {
    // Counted down before the attempt, so an include that fails does not leave references waiting
    // forever. Includes deferred while this one is built raise the count again.
    --include.remainder->unbuilt;
    try {
      added += buildDeferredInclude(include, object, added);
    } catch (const LoadError& error) {
      // The failed include adds nothing to the offset, and the loop goes on with the next one.
      engine_->log().error("'" + object.path() + "' goes without what it includes: " + error.what());
    }
    resolveWaiting(include, object);
  }
}

// Builds one include under a holder in a staging scene and returns how many children it moved to
// the object. If anything throws before the move, the staging scene destroys the partial result
// and the object is left without it.
std::size_t SceneLoader::buildDeferredInclude(const DeferredInclude& include, SceneObject& object, std::size_t offset) {
  // Built apart, as a template instance is: nothing of it loads or starts until it is complete and in place.
  Scene staging(*engine_, "Staging");
  SceneObject& holder = staging.createObject(object.name());
  // Where the include is, so that what goes wrong is named as it would have been had it been built with the scene.
  Build build{staging, LoadContext(include.fromFile, include.fromPath), include.remainder, include.depth};
  // Ids go into a scope of their own first, nested in the include's. A failure before absorb
  // therefore leaves no ids of destroyed objects in the outer scope.
  IdScope& own = include.remainder->scopes.emplace_back(include.scope);
  build.context.setScope(&own);
  buildIncluded(include.file, build, &holder, own);
  build.resolveAll();
  // Comes before the move, so a clash of ids with the rest of the file is found while the object
  // is still unchanged.
  if (const auto twice = include.scope->absorb(own)) build.context.fail("the id '" + *twice + "' is used twice");
  // Taken first, because insertChildren is handed the holder's own list.
  const std::size_t count = holder.children_.size();
  object.insertChildren(holder.children_, include.position + offset);
  return count;
}

void SceneLoader::resolveWaiting(const DeferredInclude& include, SceneObject& object) {
  LoadRemainder& remainder = *include.remainder;
  std::vector<std::string> problems = remainder.waiting.resolveKnown();
  // While other includes are unbuilt, an unknown id may still turn up and its reference keeps
  // waiting. Once none are left, whatever is unresolved is reported as a problem.
  if (remainder.unbuilt == 0) {
    for (std::string& problem : remainder.waiting.takeUnresolved()) problems.push_back(std::move(problem));
  }
  for (const std::string& problem : problems) {
    engine_->log().error("a reference waiting for '" + object.path() + "' fails: " + problem);
  }
}

// Builds the template, applies the placement's own keys to its root, then applies "set". The
// placement's components and children are added to those of the template, and since "set" comes
// last it can also reach components the placement added.
SceneObject& SceneLoader::placeTemplate(const nlohmann::json& data, Build& build, SceneObject* parent, IdScope& scope) {
  LoadContext& context = build.context;
  const ObjectValues values = objectValues(data, {"template", "set"}, context);
  std::string name;
  {
    auto step = context.at("template");
    FieldCodec<std::string>::read(name, data["template"], context);
  }
  SceneObject& root = buildTemplateRoot(name, build, parent, scope);
  // The placement's own keys override the template's root, in the placing file's context.
  applyObjectKeys(values, root, build, scope);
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
  const std::string file = templateFile(name);
  const nlohmann::json& data = readFile(file, build);
  // A fresh scope for each placement lets the same template be placed twice without its ids
  // clashing.
  IdScope& own = build.remainder->scopes.emplace_back(&outer);
  IdScope* previous = context.scope();
  SceneObject* root = nullptr;
  {
    auto inFile = context.inFile(file);
    context.setScope(&own);
    detail::expect(data.is_object(), data, "an object", context);
    requireOnlyKey(data, "object", context);
    if (!data.contains("object")) context.fail("a template needs an \"object\"");
    auto step = context.at("object");
    root = &buildObject(data["object"], build, parent, own);
  }
  // What follows in the placing file must refer to ids in its own scope again, so the earlier one
  // is put back.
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
      // Matches the exact type, not a derived one. The loop does not stop at a match, so with
      // several components of the type the last one is set.
      if (&component->type() == type) target = component.get();
    }
    if (!target) context.fail("the template's root has no component '" + typeName + "'");
    detail::expect(fields.is_object(), fields, "an object of fields", context);
    context.setOwner(target);
    // Only the listed fields are read; the others keep what the template gave them.
    readFields(fields, *target, build);
    context.setOwner(nullptr);
  }
}

}  // namespace curbside
