#pragma once

#include "game/board/items/tap_twice_item.h"

namespace game::board {

struct TokenFlight;

// An item that stands for an amount of a currency. The second tap credits the amount at once; the counter shows it when
// the icons that fly there have arrived.
class CurrencyItem : public TapTwiceItem {
 protected:
  // One icon flies for each level of the item, whose name is the level followed by `nameEnding`.
  void FlyToCounter(TokenFlight flight, std::string_view nameEnding, Action refreshCounter);
};

// Crystals. They are never kept in a box.
class Crystal : public CurrencyItem {
 public:
  bool IsAvailableInBox() const override { return false; }
  void OnDoubleClick() override { ExchangeForCrystals(); }
  bool ExchangeForCrystals();
};

// Energy for the generators.
class Energy : public CurrencyItem {
 public:
  void OnDoubleClick() override { ExchangeForEnergy(); }
  bool ExchangeForEnergy();
};

// Stars, which also count for a running tournament.
class Star : public CurrencyItem {
 public:
  void OnDoubleClick() override;
};

}  // namespace game::board
