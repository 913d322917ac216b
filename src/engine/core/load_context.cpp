/*
 * Collects the references and checks that field readers ask for, then settles them once the
 * objects they may name exist. Each request carries a copy of its file, path and owner, and a
 * reference its scope too, so a problem found late still names the field that asked. Ids are
 * looked up through a chain of scopes; those not found either fail the load or move to
 * WaitingReferences, which tries again as later parts are built.
 */
#include "engine/core/load_context.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace curbside {
namespace {

std::string unknownId(const std::string& id) { return "no object or component with id '" + id + "'"; }

}  // namespace

std::string LoadContext::where() const { return file_ + ": " + (path_.empty() ? "/" : path_); }

void LoadContext::fail(std::string_view message) const { throw LoadError(where() + ": " + std::string(message)); }

LoadContext::PathStep::PathStep(LoadContext& context, std::size_t index)
    : context_(context), length_(context.path_.size()) {
  // digits10 counts only the digits that always fit, so one more is needed: a 64-bit size_t has
  // digits10 of 19, but its largest value has 20 digits.
  char digits[std::numeric_limits<std::size_t>::digits10 + 1];
  const auto written = std::to_chars(std::begin(digits), std::end(digits), index);
  context_.path_ += '/';
  context_.path_.append(digits, written.ptr);
}

// The guard's own members hold the outer file and path meanwhile; the path starts afresh because
// it is relative to the file.
LoadContext::FileStep::FileStep(LoadContext& context, std::string file)
    : context_(context),
      file_(std::exchange(context.file_, std::move(file))),
      path_(std::exchange(context.path_, {})) {}

LoadContext::FileStep::~FileStep() {
  context_.file_ = std::move(file_);
  context_.path_ = std::move(path_);
}

void LoadContext::setOwner(Component* owner) { owner_ = owner; }

void LoadContext::requestReference(std::string id, Resolver resolve) {
  pending_.push_back({std::move(id), file_, path_, scope_, owner_, std::move(resolve)});
}

void LoadContext::afterResolve(std::function<void(LoadContext&)> check) {
  checks_.push_back({file_, path_, owner_, std::move(check)});
}

// Leaves file_ and path_ at the field that asked, so that fail() points there; callers that need
// the old position must restore it.
bool LoadContext::resolve(Pending& pending) {
  file_ = pending.file;
  path_ = pending.path;
  SceneObject* object = nullptr;
  Component* component = nullptr;
  if (!pending.scope || !pending.scope->find(pending.id, object, component)) return false;
  // A target destroyed before this part of the scene was built: the reference reads empty, as it would now had it
  // been resolved at once.
  if (object || component) pending.resolve(object, component, *this);
  return true;
}

void LoadContext::run(Check& check) {
  file_ = check.file;
  path_ = check.path;
  check.check(*this);
}

void LoadContext::resolveAll(WaitingReferences* waiting) {
  const std::string outerFile = file_;
  const std::string outerPath = path_;
  std::vector<const Component*> waitingOwners;
  for (Pending& pending : pending_) {
    if (resolve(pending)) continue;
    if (!waiting) fail(unknownId(pending.id));
    // Read before the move below, which takes the owner along with the rest of the entry.
    waitingOwners.push_back(pending.owner.get());
    waiting->references_.push_back(std::move(pending));
  }
  for (Check& check : checks_) {
    run(check);
    // Run again once a reference of the same owner has been resolved.
    if (std::ranges::find(waitingOwners, check.owner.get()) != waitingOwners.end()) {
      // Moved only after it has run, since the move takes the callback away.
      waiting->checks_.push_back(std::move(check));
    }
  }
  file_ = outerFile;
  path_ = outerPath;
  pending_.clear();
  checks_.clear();
}

std::vector<std::string> WaitingReferences::resolveKnown() {
  std::vector<std::string> problems;
  std::vector<const Component*> resolvedOwners;
  LoadContext context("");
  std::erase_if(references_, [&](LoadContext::Pending& pending) {
    if (!pending.owner) return true;
    try {
      if (!context.resolve(pending)) return false;
      resolvedOwners.push_back(pending.owner.get());
    } catch (const LoadError& error) {
      problems.emplace_back(error.what());
    }
    return true;
  });
  std::erase_if(checks_, [&](LoadContext::Check& check) {
    if (!check.owner) return true;
    // With two references waiting, an owner's checks run when the first resolves and again when
    // the second does in a later call.
    if (std::ranges::find(resolvedOwners, check.owner.get()) == resolvedOwners.end()) return false;
    try {
      context.run(check);
    } catch (const LoadError& error) {
      problems.emplace_back(error.what());
    }
    return false;  // the owner may still wait for other references
  });
  return problems;
}

std::vector<std::string> WaitingReferences::takeUnresolved() {
  std::vector<std::string> problems;
  for (const LoadContext::Pending& pending : references_) {
    if (pending.owner) {
      // A temporary context gives the message the same form as fail(), such as "scenes/a.json:
      // /objects/0/target: no object or component with id 'door'".
      problems.push_back(LoadContext(pending.file, pending.path).where() + ": " + unknownId(pending.id));
    }
  }
  references_.clear();
  checks_.clear();
  return problems;
}

bool IdScope::add(const std::string& id, SceneObject* object, Component* component) {
  return entries_.try_emplace(id, Entry{object, component}).second;
}

bool IdScope::find(const std::string& id, SceneObject*& object, Component*& component) const {
  // The innermost scope wins, even if its target is gone: the search does not go on to an outer
  // object with the same id.
  for (const IdScope* scope = this; scope; scope = scope->outer_) {
    auto it = scope->entries_.find(id);
    if (it != scope->entries_.end()) {
      object = it->second.object.get();
      component = it->second.component.get();
      return true;
    }
  }
  return false;
}

// All ids are compared before any moves, because merge() would silently leave duplicates behind in
// `part`. Lookups that start at `part` still succeed afterwards, as its outer chain leads here.
std::optional<std::string> IdScope::absorb(IdScope& part) {
  for (const auto& [id, entry] : part.entries_) {
    if (entries_.contains(id)) return id;
  }
  entries_.merge(part.entries_);
  return std::nullopt;
}

}  // namespace curbside
