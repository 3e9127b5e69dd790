#pragma once

#include "game/board/settings/item_settings.h"

namespace game::orders {

// One item that an order asks for.
class SubTaskData {
 public:
  SubTaskData() = default;
  explicit SubTaskData(Ref<board::ItemSettings> settings);

  // None, after a report, when a key is missing or unreadable.
  static std::shared_ptr<SubTaskData> Deserialize(std::string_view text);
  shell::Record GetSerializeData() const;
  std::string Serialize() const;

  board::TypeItem GetTypeItem() const { return _typeItem; }
  void SetTypeItem(board::TypeItem typeItem) { _typeItem = typeItem; }
  // The setters store the names in lower case.
  const std::string& GetGroupName() const { return _groupName; }
  void SetGroupName(std::string_view name);
  const std::string& GetItemName() const { return _itemName; }
  void SetItemName(std::string_view name);
  const std::string& GetSettingsName() const { return _settingsName; }
  void SetSettingsName(std::string_view name);
  int GetCountStar() const { return _countStar; }
  void SetCountStar(int count) { _countStar = count; }

  // Whether an item on the board matches the request now. Not saved.
  bool GetAvailableToCompleted() const { return _isAvailableToCompleted; }
  void SetAvailableToCompleted(bool value) { _isAvailableToCompleted = value; }

  // None when the catalogue no longer has the item.
  Ref<board::ItemSettings> FindItemSettings() const;
  // The same item, whatever it pays.
  bool IsEquals(const SubTaskData& other) const;

 private:
  board::TypeItem _typeItem = board::TypeItem::None;
  std::string _groupName;
  std::string _itemName;
  std::string _settingsName;
  int _countStar = 0;
  bool _isAvailableToCompleted = false;
};

using SubTaskList = std::vector<std::shared_ptr<SubTaskData>>;

}  // namespace game::orders
