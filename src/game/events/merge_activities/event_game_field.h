#pragma once

#include "game/board/game_field.h"

namespace game::events {

// Placeholder: answers as when nothing is running.
class EventGameField : public board::GameField {
 public:
  void AddItemInMainGameField(Ref<board::Item> /*item*/) {}
};

}  // namespace game::events
