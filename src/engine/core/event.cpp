/*
 * Keeps an event's handlers in a heap list made at the first subscription, and runs them so that a
 * handler may change, raise or destroy the event. While `raises` is above zero nothing is erased,
 * so indexes stay valid; the outermost run then frees an orphaned list or sweeps out dead
 * handlers.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"

namespace engine::detail {

// While a raise is under way, handlers are emptied in place rather than erased, and the list outlives its event.
struct EventBase::Handlers {
  void Sweep() {
    if (raises == 0) std::erase_if(list, [](const DelegateBase& handler) { return !handler; });
  }

  std::vector<DelegateBase> list;
  int raises = 0;
  bool isOrphaned = false;
};

EventBase::~EventBase() {
  if (!_handlers) return;
  _handlers->isOrphaned = true;
  if (_handlers->raises == 0) delete _handlers;
}

void EventBase::AddHandler(DelegateBase handler) {
  if (!_handlers) _handlers = new Handlers;
  // Sweeping only when the vector is full reuses the slots of dead handlers without a scan at each
  // subscription.
  if (_handlers->list.size() == _handlers->list.capacity()) _handlers->Sweep();
  _handlers->list.push_back(std::move(handler));
}

void EventBase::Remove(const Object* owner) {
  if (!_handlers) return;
  for (DelegateBase& handler : _handlers->list) {
    if (handler.IsOwnedBy(owner)) handler = {};
  }
}

void EventBase::Clear() {
  if (_handlers) std::ranges::fill(_handlers->list, DelegateBase{});
}

bool EventBase::IsEmpty() const {
  return !_handlers || std::ranges::none_of(_handlers->list, [](const DelegateBase& handler) { return bool(handler); });
}

bool EventBase::HasHandlerOf(const Object* owner) const {
  return _handlers && std::ranges::any_of(_handlers->list,
                                          [owner](const DelegateBase& handler) { return handler.IsOwnedBy(owner); });
}

void EventBase::ForEachHandler(FunctionView<void(Closure&)> call, bool thenForget) {
  Handlers* const handlers = _handlers;
  if (!handlers) return;
  ++handlers->raises;
  for (size_t i = 0, count = handlers->list.size(); i < count; ++i) {
    // The local holds the closure while it runs, even if the handler removes itself or the list is
    // reallocated. Moving empties the slot first, so a nested raise does not call it again.
    const DelegateBase handler = thenForget ? std::move(handlers->list[i]) : handlers->list[i];
    if (handler) Guarded("an event handler", [&] { call(*handler._closure); });
  }
  // The event may be gone by now, so only the local `handlers` is used, not `this`.
  if (--handlers->raises == 0 && handlers->isOrphaned) {
    delete handlers;
  } else {
    handlers->Sweep();
  }
}

}  // namespace engine::detail
