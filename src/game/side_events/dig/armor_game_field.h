#pragma once

#include "game/board/game_field.h"

namespace game::board {
class ArmorLocker;
}

namespace game::side_events {

// Placeholder: answers as when nothing is running.
class ArmorGameField : public board::GameField {
 public:
  Ref<board::ArmorLocker> GetNextArmorTutorialLocker() const { return nullptr; }
  void TryRemoveArmorLocker(Ref<board::ArmorLocker> /*locker*/) {}
};

}  // namespace game::side_events
