/*
 * Shares one closure among the copies of a delegate; the last copy to go deletes it. The count is
 * a plain int, so copies must not be made or dropped on two threads at once.
 */
#include "engine/core/callback.h"

namespace engine::detail {

DelegateBase::DelegateBase(Life owner, Closure* closure) : _closure(closure) {
  closure->isOwned = true;
  closure->owner = owner;
}

DelegateBase::DelegateBase(const DelegateBase& other) : _closure(other._closure) {
  if (_closure) ++_closure->users;
}

DelegateBase::DelegateBase(DelegateBase&& other) noexcept : _closure(std::exchange(other._closure, nullptr)) {}

// By-value `other` serves copy and move alike, and releases the old closure when it is destroyed.
DelegateBase& DelegateBase::operator=(DelegateBase other) noexcept {
  std::swap(_closure, other._closure);
  return *this;
}

DelegateBase::~DelegateBase() {
  if (_closure && --_closure->users == 0) delete _closure;
}

bool DelegateBase::IsOwnedBy(const Object* owner) const {
  return _closure && _closure->isOwned && owner && _closure->owner == owner->Identity();
}

}  // namespace engine::detail
