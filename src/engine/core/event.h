#pragma once

#include "engine/core/callback.h"

namespace engine {

namespace detail {

class EventBase {
 public:
  EventBase() = default;
  // Listeners belong to the object they subscribed to: a copy starts with none, and assignment keeps the old ones.
  EventBase(const EventBase&) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it changes nothing
  EventBase& operator=(const EventBase&) { return *this; }
  ~EventBase();

  // Removes every handler of that owner. Handlers of a destroyed owner go by themselves.
  void Remove(const Object* owner);
  void Clear();
  bool IsEmpty() const;
  bool HasHandlerOf(const Object* owner) const;

 protected:
  void AddHandler(DelegateBase handler);
  void ForEachHandler(FunctionView<void(Closure&)> call, bool thenForget);

 private:
  struct Handlers;
  Handlers* _handlers = nullptr;
};

}  // namespace detail

// A list of callbacks, raised synchronously in the order of subscription. A handler may raise the event again, or
// destroy it. One that is added during a raise waits for the next; one that is removed is not called any more. A
// handler that throws is logged, and the rest still run.
template <class... Args>
class Event : public detail::EventBase {
 public:
  void Add(Callback<Args...> handler) { AddHandler(std::move(handler)); }

  void Raise(Args... args) { Run(false, args...); }

  // Raises once: the present handlers are forgotten, those added meanwhile stay.
  void RaiseAndClear(Args... args) { Run(true, args...); }

 private:
  void Run(bool thenForget, Args&... args) {
    ForEachHandler([&](detail::Closure& closure) { Callback<Args...>::Call(closure, args...); }, thenForget);
  }
};

}  // namespace engine
