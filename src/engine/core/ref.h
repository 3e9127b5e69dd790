#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

namespace detail {

// Names one life of one object. A slot is used again after its object has gone, but under a new generation.
struct Life {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool operator==(const Life&) const = default;
};

// The current generation of each slot. Slot 0 belongs to nobody and never matches.
extern const uint32_t* generations;

[[gnu::always_inline]] inline bool IsAlive(Life life) {
  return generations[life.slot] == life.generation;
}
[[noreturn]] void ThrowEmptyRef();

}  // namespace detail

// The base of everything that a `Ref` can point to or that can own a callback: scene objects, components, settings,
// services. A copy is a new object, with an identity of its own.
class Object {
 public:
  Object();
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  detail::Life Identity() const { return _life; }

 protected:
  // Turns every Ref to this object false ahead of its deletion.
  void Expire();

 private:
  detail::Life _life;
};

// A weak handle: false once its target is destroyed, and `->` on a false one throws. Handles that are false compare
// equal to each other and to nullptr. `T` may be an incomplete type wherever the handle is only held or passed on.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _life(target ? target->Identity() : detail::Life{}) {}
  Ref(T& target) : Ref(&target) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : _target(other.Get()), _life(other.Identity()) {}

  explicit operator bool() const { return detail::IsAlive(_life); }

  // For passing on within a call; never store the result.
  T* Get() const { return detail::IsAlive(_life) ? _target : nullptr; }

  T* operator->() const {
    if (!detail::IsAlive(_life)) detail::ThrowEmptyRef();
    return _target;
  }
  T& operator*() const { return *operator->(); }

  // The target as a `U`, or a false handle when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }
  template <class U>
  bool Is() const {
    return dynamic_cast<const U*>(Get()) != nullptr;
  }

  detail::Life Identity() const { return detail::IsAlive(_life) ? _life : detail::Life{}; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Identity() == other.Identity();
  }
  bool operator==(const Object* other) const { return other ? Identity() == other->Identity() : !*this; }

 private:
  T* _target = nullptr;
  detail::Life _life;
};

}  // namespace engine
