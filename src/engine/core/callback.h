#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/block_pool.h"
#include "engine/core/ref.h"

namespace engine {

namespace detail {

// The shared, counted part of a delegate. Closures are made and dropped all the time, by every tween and every
// subscription, so they come from the pool of small blocks.
struct Closure {
  virtual ~Closure() = default;

  static void* operator new(std::size_t size) { return BlockPool::Take(size); }
  static void operator delete(void* block, std::size_t size) noexcept { BlockPool::Give(block, size); }

  int users = 1;
  bool isOwned = false;
  Life owner;
};

// What all delegates have in common, kept out of the template so that it is compiled once.
class DelegateBase {
 public:
  DelegateBase() = default;
  DelegateBase(const DelegateBase& other);
  DelegateBase(DelegateBase&& other) noexcept;
  DelegateBase& operator=(DelegateBase other) noexcept;
  ~DelegateBase();

  // False when there is nothing to call, or the owner has gone.
  explicit operator bool() const { return _closure && (!_closure->isOwned || IsAlive(_closure->owner)); }
  bool IsOwnedBy(const Object* owner) const;

 protected:
  friend class EventBase;

  explicit DelegateBase(Closure* closure) : _closure(closure) {}
  DelegateBase(Life owner, Closure* closure);

  Closure* _closure = nullptr;
};

template <class F>
struct UnownedFunction {
  F function;
};

}  // namespace detail

// Marks a lambda that needs no owner, because it captures only values and Refs.
template <class F>
detail::UnownedFunction<F> Unowned(F function) {
  return {std::move(function)};
}

template <class... Args>
class Event;

template <class Signature>
class Delegate;

// A function that is safe to store. It names the object whose memory it uses, and is skipped once that is gone:
//
//   {this, [this](int count) { ... }}     {this, &Panel::Refresh}     Unowned([user] { ... })     [] { ... }
//
// Calling an empty or orphaned delegate does nothing and gives a default value, so callers need not check.
template <class R, class... Args>
class Delegate<R(Args...)> : public detail::DelegateBase {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class F>
  requires std::is_invocable_r_v<R, F&, Args...> Delegate(Ref<const Object> owner, F function)
      : DelegateBase(owner.Identity(), new Holder<F>(std::move(function))) {}

  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Delegate(T* owner, Method method)
      : Delegate(Ref<const Object>(owner), [owner, method](Args... args) { return (owner->*method)(args...); }) {}

  template <class F>
  requires std::is_invocable_r_v<R, F&, Args...> Delegate(detail::UnownedFunction<F> unowned)
      : DelegateBase(new Holder<F>(std::move(unowned.function))) {}

  // A lambda that captures nothing.
  template <class F>
  requires(std::is_empty_v<F>&& std::is_invocable_r_v<R, F&, Args...>) Delegate(F function)
      : DelegateBase(new Holder<F>(function)) {}

  R operator()(Args... args) const {
    if (!*this) return R();
    const DelegateBase keepAlive = *this;  // The function may overwrite the delegate that holds it.
    return Call(*_closure, args...);
  }

 private:
  friend class Event<Args...>;

  static R Call(detail::Closure& closure, Args&... args) { return static_cast<Callable&>(closure).Call(args...); }

  struct Callable : detail::Closure {
    virtual R Call(Args... args) = 0;
  };

  template <class F>
  struct Holder final : Callable {
    // The pool's blocks have the heap's ordinary alignment.
    static_assert(alignof(F) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    explicit Holder(F from) : function(std::move(from)) {}
    R Call(Args... args) override { return static_cast<R>(function(args...)); }
    F function;
  };
};

template <class... Args>
using Callback = Delegate<void(Args...)>;
using Action = Callback<>;

// A borrowed function, for a parameter that is called before the callee returns and never stored.
template <class Signature>
class FunctionView;

template <class R, class... Args>
class FunctionView<R(Args...)> {
 public:
  template <class F>
  requires std::is_invocable_r_v<R, const F&, Args...> FunctionView(const F& function)
      : _function(&function),
        _call([](const void* f, Args... args) { return static_cast<R>((*static_cast<const F*>(f))(args...)); }) {}

  R operator()(Args... args) const { return _call(_function, args...); }

 private:
  const void* _function;
  R (*_call)(const void*, Args...);
};

}  // namespace engine
