#pragma once

#include "game/board/settings/item_settings.h"

namespace game::board {

// An item that is worth points of a battle pass.
class BattlepassFieldItemSettings : public ItemSettings {
 public:
  static void Describe(Fields<BattlepassFieldItemSettings>& fields);

  int GetCountPoints() const { return _countPoints; }

 private:
  int _countPoints = 0;
};

// The portal of a merge event.
class MergeActivityTransitionSettings : public ItemSettings {};

}  // namespace game::board
