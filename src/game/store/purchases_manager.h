#pragma once

#include "game/prelude.h"

namespace game::store {

// Placeholder: answers as when nothing is running.
class PurchasesManager : public Object {
 public:
  void OnUpdate() {}
};

}  // namespace game::store
