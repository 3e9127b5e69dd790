#pragma once

#include "game/prelude.h"

namespace game::board {
class ItemSettings;
}

namespace game::store {

// The board items that are on sale for crystals. Saved in the profile.
// Placeholder: answers as when nothing is running.
class SaleData : public Object {
 public:
  static void Describe(Fields<SaleData>&) {}

  Event<> OnGenerate;
  Event<> OnBoughtItem;

  void Init() {}
  void UpdateTime(double /*deltaTime*/, bool /*afterLoadGame*/, bool /*afterFocus*/) {}
  bool CheckContainsItemSettings(Ref<board::ItemSettings> /*settings*/) const { return false; }
  bool IsBoughtItemSettings(Ref<board::ItemSettings> /*settings*/) const { return false; }
  void BuyItem(Ref<board::ItemSettings> /*settings*/) {}
};

}  // namespace game::store
