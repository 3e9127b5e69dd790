#pragma once

#include <array>
#include <vector>

#include "game/prelude.h"

namespace game::board {

class GameField;
class Item;

// When a board has been idle for a while, makes two items that can be merged nudge towards each other. It stays with a
// pair for several hints, but prefers generators.
class HintModul {
 public:
  // Made once the board has its cells.
  explicit HintModul(Ref<GameField> gameField);

  // The board has changed: the wait starts again.
  void Reset();
  void UpdateTime(float deltaTime);
  void TryStopHintAnimationBeforeMerge(Ref<Item> item);
  // These make the next hint show generators, if two can be merged.
  void ForceUpdateHintPair();
  void OnEnableGameField() { _needForceHint = true; }

 private:
  // Two items, or none.
  using Pair = std::array<Ref<Item>, 2>;

  bool CheckNeedHint() const;
  void MakeHint();
  void TryNeedSearchHelpPair();
  bool IsPairUsable() const;
  Pair FilterPairForHelp();

  Ref<GameField> _gameField;
  float _delayBetweenHint = -1;
  int _countHintAnimation = 0;
  Pair _hintPair;
  bool _needForceHint = false;
  // The candidates of the last search, kept so that the search, which runs while nothing happens, allocates nothing.
  // It has room from the start for every pair that the board's cells could make.
  std::vector<Pair> _pairs;
};

}  // namespace game::board
