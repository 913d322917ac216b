#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace curbside {

// Base of everything a reference can point at (scene objects and components). It carries a
// life token that dies with the object, so a Ref reads empty once its target is gone instead of
// dangling. Tracked things are never copied or moved: their address is their identity.
class Tracked {
 public:
  Tracked() : life_(std::make_shared<char>(0)) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() = default;

 private:
  template <class T>
  friend class Ref;
  std::shared_ptr<char> life_;
};

// A reference to a scene object or component that becomes empty when its target is destroyed.
// Dereferencing an empty reference throws with a clear message rather than crashing.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): a reference can be reset with nullptr
  Ref(T* target) : target_(target), life_(target ? target->life_ : nullptr) {}  // NOLINT
  Ref(T& target) : Ref(&target) {}                                              // NOLINT
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

  T* get() const { return life_.expired() ? nullptr : target_; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &deref(); }
  T& operator*() const { return deref(); }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T& deref() const {
    T* target = get();
    if (!target) throw std::logic_error("use of an empty or destroyed reference");
    return *target;
  }

  T* target_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace curbside
