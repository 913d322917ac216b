#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace curbside {

class Component;
class SceneObject;
class IdScope;

// Why a scene, template or data file was refused. The message names the file and the JSON path.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a field reader knows while it reads: where it is (file and JSON path, for messages) and
// how to ask for a reference to be resolved once the whole file has been read.
class LoadContext {
 public:
  explicit LoadContext(std::string file) : file_(std::move(file)) {}

  const std::string& file() const { return file_; }
  std::string where() const;
  [[noreturn]] void fail(std::string_view message) const;

  // Appends a step to the JSON path for as long as the returned guard lives.
  class PathStep {
   public:
    PathStep(LoadContext& context, std::string_view step);
    PathStep(LoadContext& context, std::size_t index);
    ~PathStep();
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
  void resolveAll();

 private:
  struct Pending {
    std::string id;
    std::string file;
    std::string path;
    IdScope* scope;
    Resolver resolve;
  };
  struct Check {
    std::string file;
    std::string path;
    std::function<void(LoadContext&)> check;
  };

  std::string file_;
  std::string path_;
  IdScope* scope_ = nullptr;
  std::vector<Pending> pending_;
  std::vector<Check> checks_;
};

// The ids visible at one place of a load: a file's own ids, and inside a template instance the
// instance's ids first, then those of the file around it.
class IdScope {
 public:
  explicit IdScope(IdScope* outer = nullptr) : outer_(outer) {}
  // False when the id is already taken in this scope.
  bool add(const std::string& id, SceneObject* object, Component* component);
  bool find(const std::string& id, SceneObject*& object, Component*& component) const;

 private:
  struct Entry {
    SceneObject* object;
    Component* component;
  };
  IdScope* outer_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace curbside
