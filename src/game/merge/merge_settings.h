#pragma once

#include "game/board/settings/item_settings.h"

namespace game::merge {

using board::ItemSettings;
using board::ItemSettingsList;

// A merge group: a chain of items in which two of one level make one of the next. Levels count from 1. Names are looked
// up as given, so pass them in lower case.
class MergeSettings : public Settings {
 public:
  static void Describe(Fields<MergeSettings>& fields);

  const std::string& GetGroupName() const { return _groupName; }
  int GetGroupNameTextId() const { return _groupNameTextId; }
  bool GetAvailableForStickers() const { return _availableForStickers; }
  bool GetAvailableForCasket() const { return _availableForCasket; }
  // From this level on, two orders may ask for the group at once.
  int GetUserLevelAfterWhichTwoTasksAvailable() const { return _userLevelAfterWhichTwoTasksAvailable; }
  Ref<MergeSettings> GetRelatedMergeSettings() const { return _relatedMergeSettings; }
  // The generators that the player is told to get the group's items from.
  const ItemSettingsList& GetSpawnTheseSpawners() const { return _spawnTheseSpawners; }
  const ItemSettingsList& GetAllItemSettings() const { return _itemSettings; }

  bool IsContainsItem(Ref<ItemSettings> settings) const { return FindLevel(settings).has_value(); }
  bool IsContainsItem(std::string_view itemName) const { return FindLevel(itemName).has_value(); }
  bool IsContainsSetting(std::string_view settingName) const { return GetItemSettings(settingName) != nullptr; }
  // Whether the chain has nothing but generators and factories.
  bool IsAllItemSpawning() const;

  // An item that is not in the chain is reported, and counts as both its first and its last.
  int GetMergeLevel(Ref<ItemSettings> itemSettings) const;
  int GetMergeLevel(std::string_view itemName) const;
  bool IsMaxMergeLevel(Ref<ItemSettings> itemSettings) const;

  // These give none where the chain has no such entry.
  Ref<ItemSettings> GetItemSettings(std::string_view settingName) const;
  Ref<ItemSettings> GetItemByLevel(int level) const;
  Ref<ItemSettings> GetItemByShiftLevel(Ref<ItemSettings> itemSettings, int level) const;
  Ref<ItemSettings> GetMaxLevelItemSettings(const ItemSettingsList& itemSettings) const;

  // The entries above the item.
  ItemSettingsList GetHeirsItems(Ref<ItemSettings> itemSettings) const;
  // The entries up to that level.
  ItemSettingsList GetItemsFilterByMergeLevel(int maxMergeLeve) const;

 private:
  void WhenLoaded() override;
  int Length() const { return static_cast<int>(_itemSettings.size()); }
  std::optional<int> FindLevel(Ref<ItemSettings> itemSettings) const;
  std::optional<int> FindLevel(std::string_view itemName) const;

  std::string _groupName;
  int _groupNameTextId = 0;
  bool _availableForStickers = true;
  bool _availableForCasket = true;
  ItemSettingsList _itemSettings;
  ItemSettingsList _spawnTheseSpawners;
  Ref<MergeSettings> _relatedMergeSettings;
  int _userLevelAfterWhichTwoTasksAvailable = 0;
};

}  // namespace game::merge
