#include "engine/core/load_context.h"

#include <charconv>
#include <iterator>
#include <limits>
#include <utility>

namespace curbside {

std::string LoadContext::where() const { return file_ + ": " + (path_.empty() ? "/" : path_); }

void LoadContext::fail(std::string_view message) const { throw LoadError(where() + ": " + std::string(message)); }

LoadContext::PathStep::PathStep(LoadContext& context, std::string_view step)
    : context_(context), length_(context.path_.size()) {
  context_.path_ += '/';
  context_.path_ += step;
}

LoadContext::PathStep::PathStep(LoadContext& context, std::size_t index)
    : context_(context), length_(context.path_.size()) {
  char digits[std::numeric_limits<std::size_t>::digits10 + 1];
  const auto written = std::to_chars(std::begin(digits), std::end(digits), index);
  context_.path_ += '/';
  context_.path_.append(digits, written.ptr);
}

LoadContext::PathStep::~PathStep() { context_.path_.resize(length_); }

LoadContext::FileStep::FileStep(LoadContext& context, std::string file)
    : context_(context),
      file_(std::exchange(context.file_, std::move(file))),
      path_(std::exchange(context.path_, {})) {}

LoadContext::FileStep::~FileStep() {
  context_.file_ = std::move(file_);
  context_.path_ = std::move(path_);
}

void LoadContext::requestReference(std::string id, Resolver resolve) {
  pending_.push_back({std::move(id), file_, path_, scope_, std::move(resolve)});
}

void LoadContext::afterResolve(std::function<void(LoadContext&)> check) {
  checks_.push_back({file_, path_, std::move(check)});
}

void LoadContext::resolveAll() {
  const std::string outerFile = file_;
  const std::string outerPath = path_;
  for (Pending& pending : pending_) {
    file_ = pending.file;
    path_ = pending.path;
    SceneObject* object = nullptr;
    Component* component = nullptr;
    if (!pending.scope || !pending.scope->find(pending.id, object, component)) {
      fail("no object or component with id '" + pending.id + "'");
    }
    pending.resolve(object, component, *this);
  }
  for (Check& check : checks_) {
    file_ = check.file;
    path_ = check.path;
    check.check(*this);
  }
  file_ = outerFile;
  path_ = outerPath;
  pending_.clear();
  checks_.clear();
}

bool IdScope::add(const std::string& id, SceneObject* object, Component* component) {
  return entries_.emplace(id, Entry{object, component}).second;
}

bool IdScope::find(const std::string& id, SceneObject*& object, Component*& component) const {
  for (const IdScope* scope = this; scope; scope = scope->outer_) {
    auto it = scope->entries_.find(id);
    if (it != scope->entries_.end()) {
      object = it->second.object;
      component = it->second.component;
      return true;
    }
  }
  return false;
}

}  // namespace curbside
