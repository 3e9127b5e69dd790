/*
 * Describes one requested item by its type, names and star value, and carries it between the item
 * catalogue and saved text. It holds its own values, so a saved request can be read without the
 * catalogue; FindItemSettings goes back there when the settings themselves are wanted.
 */
#include "game/orders/data/sub_task_data.h"

#include "engine/core/strings.h"
#include "game/merge/merge_controller.h"
#include "game/orders/data/refuse.h"
#include "game/shell/helpers/dictionary_extensions.h"
#include "game/shell/log.h"

namespace game::orders {

namespace {

namespace Records = shell::DictionaryExtensions;

}  // namespace

// Takes the star value as it is now, so a later change in the settings does not reach this
// request. The settings must not be none.
SubTaskData::SubTaskData(Ref<board::ItemSettings> settings)
    : _typeItem(settings->GetTypeItem()),
      _groupName(settings->GetGroupName()),
      _itemName(settings->GetItemName()),
      _settingsName(settings->GetSettingName()),
      _countStar(settings->GetCountStar()) {}

// All five keys are required. The first that fails is reported and the half-filled object is
// dropped, as the null from Refuse turns into an empty pointer.
std::shared_ptr<SubTaskData> SubTaskData::Deserialize(std::string_view text) {
  const shell::Record record = Records::Deserialize(text);
  auto data = std::make_shared<SubTaskData>();
  if (!Records::TryGetEnumValue(record, "typeItem", data->_typeItem)) return Refuse("not parce type item");
  if (!Records::TryGetStringValue(record, "groupName", data->_groupName)) return Refuse("not parce group name");
  if (!Records::TryGetStringValue(record, "itemName", data->_itemName)) return Refuse("not parce item name");
  if (!Records::TryGetStringValue(record, "settingName", data->_settingsName)) return Refuse("not parce setting name");
  if (!Records::TryGetIntValue(record, "countStar", data->_countStar)) return Refuse("not parce count star");
  return data;
}

// The type is written by name, so renaming one of its values would make existing saves unreadable.
// The availability mark is left out, and is false after loading.
shell::Record SubTaskData::GetSerializeData() const {
  return {{"typeItem", EnumName(_typeItem)},
          {"groupName", _groupName},
          {"itemName", _itemName},
          {"settingName", _settingsName},
          {"countStar", shell::ValueText::Format(_countStar)}};
}

std::string SubTaskData::Serialize() const {
  return Records::Serialize(GetSerializeData());
}

void SubTaskData::SetGroupName(std::string_view name) {
  _groupName = AsciiLower(name);
}

void SubTaskData::SetItemName(std::string_view name) {
  _itemName = AsciiLower(name);
}

void SubTaskData::SetSettingsName(std::string_view name) {
  _settingsName = AsciiLower(name);
}

// The group and settings names form the key; the item name plays no part in the search.
Ref<board::ItemSettings> SubTaskData::FindItemSettings() const {
  return merge::MergeController::Instance().FindItemSettings(_groupName, _settingsName);
}

// The availability mark is not compared either, so two requests for one item match even when only
// one is marked as met.
bool SubTaskData::IsEquals(const SubTaskData& other) const {
  return _typeItem == other._typeItem && _groupName == other._groupName && _itemName == other._itemName &&
         _settingsName == other._settingsName;
}

}  // namespace game::orders
