#pragma once

#include "game/prelude.h"

namespace game::shell {

// Joins `count` animations: give each the returned action as its completion, and `onComplete` runs after the last of
// them. With none to wait for it runs inside this call.
inline Action AfterAll(size_t count, Action onComplete) {
  if (count == 0) onComplete();
  return Unowned([left = std::make_shared<size_t>(count), onComplete] {
    if (--*left == 0) onComplete();
  });
}

}  // namespace game::shell
