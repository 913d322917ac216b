#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/tracked.h"

namespace curbside {

class Component;
class SceneObject;
class IdScope;
class WaitingReferences;

// Why a scene, template or data file was refused. The message names the file and the JSON path.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a field reader knows while it reads: where it is (file and JSON path, for messages) and
// how to ask for a reference to be resolved once the whole file has been read.
class LoadContext {
 public:
  explicit LoadContext(std::string file, std::string path = {}) : file_(std::move(file)), path_(std::move(path)) {}

  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  std::string where() const;
  [[noreturn]] void fail(std::string_view message) const;

  // Appends a step to the JSON path for as long as the returned guard lives. Taken for every key and element a load
  // reads, hence inline.
  class PathStep {
   public:
    PathStep(LoadContext& context, std::string_view step) : context_(context), length_(context.path_.size()) {
      context_.path_ += '/';
      context_.path_ += step;
    }
    PathStep(LoadContext& context, std::size_t index);
    ~PathStep() { context_.path_.resize(length_); }
    PathStep(const PathStep&) = delete;
    PathStep& operator=(const PathStep&) = delete;

   private:
    LoadContext& context_;
    std::size_t length_;
  };
  PathStep at(std::string_view step) { return PathStep(*this, step); }

  // Switches to another file (an include, a template) for as long as the returned guard lives.
  class FileStep {
   public:
    FileStep(LoadContext& context, std::string file);
    ~FileStep();
    FileStep(const FileStep&) = delete;
    FileStep& operator=(const FileStep&) = delete;

   private:
    LoadContext& context_;
    std::string file_;
    std::string path_;
  };
  FileStep inFile(std::string file) { return FileStep(*this, std::move(file)); }
  PathStep at(std::size_t index) { return PathStep(*this, index); }

  // Resolution of ids happens after every object of the load exists. The callback receives the
  // object or component the id names (exactly one is non-null) and reports problems through
  // fail(), with the path of the field that asked.
  using Resolver = std::function<void(SceneObject*, Component*, LoadContext&)>;
  void requestReference(std::string id, Resolver resolve);
  // Runs after every reference has been resolved: checks that need the targets.
  void afterResolve(std::function<void(LoadContext&)> check);

  // Used by the loader.
  void setScope(IdScope* scope) { scope_ = scope; }
  IdScope* scope() const { return scope_; }
  // The component whose fields are being read, which owns the references and checks they ask for.
  void setOwner(Component* owner);
  // Resolves every reference and runs every check. An id that no object has yet fails the load, unless `waiting` is
  // given (parts of the scene are still to be built): then the reference waits there, with its owner's checks.
  void resolveAll(WaitingReferences* waiting = nullptr);

 private:
  friend class WaitingReferences;
  struct Pending {
    std::string id;
    std::string file;
    std::string path;
    IdScope* scope;
    Ref<Component> owner;
    Resolver resolve;
  };
  struct Check {
    std::string file;
    std::string path;
    Ref<Component> owner;
    std::function<void(LoadContext&)> check;
  };
  // Resolves one reference; false when its id is not known (yet).
  bool resolve(Pending& pending);
  void run(Check& check);

  std::string file_;
  std::string path_;
  IdScope* scope_ = nullptr;
  Ref<Component> owner_;
  std::vector<Pending> pending_;
  std::vector<Check> checks_;
};

// References into parts of a scene that are built later (an include below an inactive object), kept until a built
// part has their ids. Each is dropped when the component that asked for it is gone.
class WaitingReferences {
 public:
  bool empty() const { return references_.empty(); }
  // Resolves those whose ids are known now, then runs the checks of their owners again; returns what went wrong, one
  // message (file, JSON path and what) each. A reference that goes wrong is dropped, and its field stays empty.
  std::vector<std::string> resolveKnown();
  // Messages for those left once nothing more will be built; forgets them.
  std::vector<std::string> takeUnresolved();

 private:
  friend class LoadContext;
  std::vector<LoadContext::Pending> references_;
  std::vector<LoadContext::Check> checks_;
};

// The ids visible at one place of a load: a file's own ids, and inside a template instance the
// instance's ids first, then those of the file around it. The ids name their targets weakly: a scene part built
// later finds a destroyed target as an empty reference.
class IdScope {
 public:
  explicit IdScope(IdScope* outer = nullptr) : outer_(outer) {}
  // False when the id is already taken in this scope.
  bool add(const std::string& id, SceneObject* object, Component* component);
  // True when some scope knows the id; the pointers are null when its target is gone.
  bool find(const std::string& id, SceneObject*& object, Component*& component) const;
  // Moves the ids of `part` (a part built later, whose scope is inside this one) into this one; the first id that
  // this one has already, if any, and then nothing is moved.
  std::optional<std::string> absorb(IdScope& part);

 private:
  struct Entry {
    Ref<SceneObject> object;
    Ref<Component> component;
  };
  IdScope* outer_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace curbside
