/*
 * Gives each object a slot and that slot's current generation; expiry raises the generation and
 * frees the slot for reuse, so old handles stop matching without being tracked.
 */
#include "engine/core/ref.h"

#include <stdexcept>
#include <vector>

#include "engine/core/census.h"

namespace engine {
namespace {

// An empty handle has generation 0, so it never matches this 1.
constexpr uint32_t kNobody[] = {1};

struct Slots {
  std::vector<uint32_t> generations{1};
  std::vector<uint32_t> free;
};

// Never deleted, so that objects with static storage may outlive everything else.
Slots& AllSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

const uint32_t* detail::generations = kNobody;

void detail::ThrowEmptyRef() {
  throw std::logic_error("a Ref was used that is empty or whose target is destroyed");
}

size_t CountLiveObjects() {
  return AllSlots().generations.size() - AllSlots().free.size() - std::size(kNobody);
}

Object::Object() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    _life.slot = static_cast<uint32_t>(slots.generations.size());
    slots.generations.push_back(1);
    // Growing the vector may move its data, so the pointer that `IsAlive` reads must be taken
    // again.
    detail::generations = slots.generations.data();
  } else {
    _life.slot = slots.free.back();
    slots.free.pop_back();
  }
  _life.generation = slots.generations[_life.slot];
}

Object::~Object() {
  Expire();
}

void Object::Expire() {
  // An object may expire ahead of its destructor, whose second call must not free the slot twice.
  if (!detail::IsAlive(_life)) return;
  Slots& slots = AllSlots();
  ++slots.generations[_life.slot];
  slots.free.push_back(_life.slot);
}

}  // namespace engine
