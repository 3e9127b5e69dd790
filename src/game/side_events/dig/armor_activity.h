#pragma once

#include "engine/assets/assets.h"
#include "game/prelude.h"

namespace game::side_events {

// Placeholder: answers as when nothing is running.
struct ArmorItemData {};

// Placeholder: answers as when nothing is running.
class ArmorSettings : public Settings {
 public:
  int GetCountMovesByDifficultyTask(int /*difficulty*/) const { return 0; }
};

// Placeholder: answers as when nothing is running.
class ArmorActivity : public Object {
 public:
  bool IsAvailable() const { return false; }
  void Generate() {}
  bool IsActive() const { return false; }
  Ref<ArmorSettings> GetArmorSettings() const { return nullptr; }
  void IncrementMoveCount(int /*count*/) {}
  void SetMoveCount(int /*count*/) {}

  double remainingTime = 0;
  int boardId = 0;
  int moveCount = 0;
  std::vector<ArmorItemData> armorItems;

  int GetCountFoundArmorItems() const { return 0; }
};

}  // namespace game::side_events
