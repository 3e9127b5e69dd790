#pragma once

#include "game/board/generators/game_field_validation_settings.h"

namespace game::orders {
class BoxController;
}

namespace game::board {

class GameField;
class StorageController;

// A player who has lost a part of a generator can never build it. This check counts the parts that exist against those
// that were handed out by now, and reports to analytics what is missing or unaccounted for. It changes nothing.
class GameFieldValidation {
 public:
  static GameFieldValidation& Instance();

  Ref<GameFieldValidationSettings> GetGameFieldValidationSettings() const;
  // The storage and the box may be none. With `checkInTask` the rewards of orders count as well.
  void CheckGameField(Ref<GameField> gameField, Ref<StorageController> storageController,
                      Ref<orders::BoxController> boxController, bool checkInTask) const;
};

}  // namespace game::board
