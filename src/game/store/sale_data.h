#pragma once

#include "game/prelude.h"

namespace game::board {
class ItemSettings;
}

namespace game::store {

// The board items that are on sale for crystals, each once: a tool and, as far as they go, things that the orders still
// need. A new sale is drawn every six hours. Saved in the profile.
class SaleData : public Object {
 public:
  using ItemList = std::vector<Ref<board::ItemSettings>>;

  static void Describe(Fields<SaleData>& fields);
  // The price in crystals.
  static int GetCost(Ref<board::ItemSettings> itemSettings);

  bool isAvailable = false;
  double remainingTimeToRegenerate = 0;
  // Positions in `items`.
  std::vector<int> boughtItems;
  // Item records.
  std::vector<std::string> items;

  Event<> OnGenerate;
  Event<> OnBoughtItem;

  void Init();
  void UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus);

  bool IsAvailable() const { return isAvailable; }
  double GetRemainingTimeToRegenerate() const { return remainingTimeToRegenerate; }
  int GetCostForceUpdate() const { return _costForceUpdate; }
  // One for each of `items`; false for a record that names nothing in the catalogue.
  const ItemList& GetItemsSettings() const { return _itemSettings; }
  bool CheckContainsItemSettings(Ref<board::ItemSettings> itemSettings) const;
  bool IsBoughtItemSettings(Ref<board::ItemSettings> itemSettings) const;

  // The caller of these two has taken the crystals.
  void BuyItem(Ref<board::ItemSettings> itemSettings);
  void ForceGenerate();

  void TryFirstGenerate();
  void TryRegenerate();

 private:
  static constexpr int _startAfterUserLevel = 105;
  static constexpr double _timeToRegenerate = 21600;
  static constexpr int _costForceUpdate = 10;

  void OnChangeUserLevel();
  void Generate();
  void RebuildItemSettings();
  int PositionOf(Ref<board::ItemSettings> itemSettings) const;

  ItemList _itemSettings;
  // A draw is owed, and waits for the board.
  bool _needGenerate = false;
};

}  // namespace game::store
