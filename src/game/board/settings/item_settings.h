#pragma once

#include "engine/assets/assets.h"
#include "game/prelude.h"
#include "game/shell/helpers/record.h"

namespace game::board {

// Records hold a kind by its name, never by its number.
NAMED_ENUM(TypeItem, None, Chip, Spawner, Box, Locker, Energy, Crystal, Star, Chest, Scissors, Casket, Duplicator,
           Filler, Factory, CreationHub, BattlepassFieldItem, MergeActivityTransition, ArmorLocker);

// `NotInteractive` is an item shown as a picture outside a board: it takes no taps and its timers stand still.
NAMED_ENUM(TypeMode, Default, NotInteractive);

// An item's footprint, in cells.
struct ItemSize {
  static void Describe(Fields<ItemSize>& fields);
  bool operator==(const ItemSize&) const = default;

  int x = 1;
  int y = 1;
};

// What names an item in a record.
struct ItemNames {
  TypeItem typeItem = TypeItem::None;
  std::string settingName;
  std::string groupName;
  std::string itemName;
};

// The description of one board item: its kind, its chain and its names. Each kind adds its numbers in a subclass. Two
// items are the same item only when they share this very object. All names are given in lower case, however the asset
// spells them.
class ItemSettings : public Settings {
 public:
  static void Describe(Fields<ItemSettings>& fields);

  // None for a record that lacks one of the four keys or names no kind. The kind may be in any letter case.
  static std::optional<ItemNames> ParseItemData(std::string_view recordText);

  TypeItem GetTypeItem() const { return _typeItem; }
  const std::string& GetGroupName() const { return _groupName; }
  // What the group knows these settings by.
  const std::string& GetSettingName() const { return _settingName; }
  // The name of the template, and the item's identity in orders, stickers and logs.
  const std::string& GetItemName() const { return _itemName; }
  int GetTitleTextId() const { return _titleTextId; }
  // The key under which saved games remember the item, such as that it was ever created.
  std::string GetHash() const;

  virtual int GetCountStar() const { return 0; }
  // How many items it can give in its life; -1 for no limit.
  virtual int GetHealth() const { return -1; }
  // In stars.
  virtual int GetSellCost() const { return 0; }

  // The record of a brand-new item, and the same as text.
  virtual shell::Record GetSerializeData() const;
  std::string Serialize() const;

 protected:
  void WhenLoaded() override;

 private:
  TypeItem _typeItem = TypeItem::None;
  std::string _groupName;
  std::string _settingName;
  std::string _itemName;
  int _titleTextId = 0;
};

using ItemSettingsList = std::vector<Ref<ItemSettings>>;

}  // namespace game::board
