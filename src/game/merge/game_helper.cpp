/*
 * Turns item records into templates, sifts and sorts lists of items and cells, and keeps speech
 * bubbles within their container. Every template load builds a path from the group and item names
 * and passes its result through ReportIfMissing, whether it comes at once or later. Loads from a
 * record first go through ReadTemplateName, so a bad record never reaches the assets. The list
 * functions work on copies and leave the caller's list as it was.
 */
#include "game/merge/game_helper.h"

#include "game/board/cell.h"
#include "game/board/items/item.h"
#include "game/merge/merge_controller.h"
#include "game/shell/helpers/dictionary_extensions.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/log.h"

namespace game::merge::GameHelper {

namespace {

using board::Item;
using board::TypeItem;
using namespace shell::DictionaryExtensions;

constexpr float kBubbleMargin = 50;

void Report(std::string_view message) {
  shell::Log::Assert(message);
  shell::Log::MessageBox(message);
}

// Group "g" and item "n" give the items folder followed by /g/n. The item type has no part in the
// path and serves only the report.
std::string TemplatePath(const ItemTemplateName& name) {
  return fmt::format("{}/{}/{}", MergeController::kItemsFolder, name.groupName, name.itemName);
}

Ref<Item> ReportIfMissing(Ref<Item> item, const ItemTemplateName& name) {
  if (item) return item;
  Report(fmt::format("not found item type [{0}] group [{1}] name [{2}]", EnumName(name.typeItem), name.groupName,
                     name.itemName));
  return nullptr;
}

std::optional<ItemTemplateName> ReadTemplateName(const shell::Record& itemData) {
  ItemTemplateName name;
  if (!TryParseTypeAndGroupAndItem(itemData, name)) return std::nullopt;
  // These values can be present in the record and still name nothing. They are turned down here
  // without a report, as only a missing key is reported by the parser.
  if (name.typeItem == TypeItem::None || name.groupName.empty() || name.itemName.empty()) return std::nullopt;
  return name;
}

// The two overloads let GroupBy read settings from a list of items and from a list of settings
// alike.
const ItemSettings& SettingsOf(Ref<ItemSettings> settings) {
  return *settings;
}

const ItemSettings& SettingsOf(Ref<Item> item) {
  return *item->ItemSettings();
}

template <class List>
OrderedMap<std::string, List> GroupBy(const List& list, const std::string& (ItemSettings::*key)() const) {
  OrderedMap<std::string, List> groups;
  // Appending keeps the entries of a group in the order of the list.
  for (const auto& entry : list) groups[(SettingsOf(entry).*key)()].push_back(entry);
  return groups;
}

// A bubble's place in its container, measured between their centres.
class BubblePlace {
 public:
  // Centres are compared instead of node positions, so that the pivots of the two nodes do not
  // matter.
  BubblePlace(SceneObject& container, SceneObject& bubble)
      : _container(container),
        _bubble(bubble),
        _start(container.ToLocal(bubble.ToWorld(bubble.LocalRect().Center())) - container.LocalRect().Center()) {}

  Vec2 Start() const { return _start; }
  // How far the bubble may be from the middle; negative when it does not fit.
  Vec2 Leeway() const { return (_container.Size() - _bubble.Size()) / 2 - Vec2{kBubbleMargin, kBubbleMargin}; }
  // Where both edges cannot be kept, the right and the bottom one win.
  Vec2 Inside() const {
    const Vec2 leeway = Leeway();
    // The order of the clamps matters only when the leeway is negative, as the last one wins. With
    // a leeway of -50 and a start of 0, x goes to 50 and then to -50, which keeps the right
    // margin; y goes to -50 and then to 50, which keeps the bottom one.
    return {std::min(std::max(_start.x, -leeway.x), leeway.x), std::max(std::min(_start.y, leeway.y), -leeway.y)};
  }

  void MoveTo(Vec2 place) const {
    // Moves by the difference of two points in the container. The offset of the container's
    // centre, which both leave out, cancels itself, and so does the bubble's pivot.
    _bubble.SetWorldPosition(_bubble.WorldPosition() + _container.ToWorld(place) - _container.ToWorld(_start));
  }

 private:
  SceneObject& _container;
  SceneObject& _bubble;
  Vec2 _start;
};

}  // namespace

Ref<Item> LoadItem(TypeItem typeItem, std::string_view groupName, std::string_view itemName) {
  const ItemTemplateName name{typeItem, std::string(groupName), std::string(itemName)};
  return ReportIfMissing(Assets::Load<Item>(TemplatePath(name)), name);
}

Ref<Item> LoadItem(Ref<ItemSettings> itemSettings) {
  return LoadItem(itemSettings->GetTypeItem(), itemSettings->GetGroupName(), itemSettings->GetItemName());
}

Ref<Item> LoadItem(const shell::Record& itemData) {
  const std::optional<ItemTemplateName> name = ReadTemplateName(itemData);
  return name ? LoadItem(name->typeItem, name->groupName, name->itemName) : nullptr;
}

void LoadItemAsync(TypeItem typeItem, std::string_view groupName, std::string_view itemName,
                   Callback<Ref<Item>> onComplete) {
  const ItemTemplateName name{typeItem, std::string(groupName), std::string(itemName)};
  // The name is captured by value, because the report may be needed after this call has returned.
  Assets::LoadAsync<Item>(TemplatePath(name),
                          Unowned([name, onComplete](Ref<Item> item) { onComplete(ReportIfMissing(item, name)); }));
}

void LoadItemAsync(const shell::Record& itemData, Callback<Ref<Item>> onComplete) {
  const std::optional<ItemTemplateName> name = ReadTemplateName(itemData);
  if (name) LoadItemAsync(name->typeItem, name->groupName, name->itemName, onComplete);
}

bool TryParseTypeAndGroupAndItem(const shell::Record& itemData, ItemTemplateName& result) {
  // Cleared first, so nothing from an earlier call survives. After a failure the fields before the
  // missing key may still be filled: without "groupName", the type is already set. Use the result
  // only on true.
  result = {};
  if (!TryGetEnumValue(itemData, "typeItem", result.typeItem)) {
    Report("not found item type");
  } else if (!TryGetStringValue(itemData, "groupName", result.groupName)) {
    Report("not found item group");
  } else if (!TryGetStringValue(itemData, "itemName", result.itemName)) {
    Report("not found item name");
  } else {
    return true;
  }
  return false;
}

bool TryParseCoordinates(const shell::Record& itemData, board::Coordinates& result) {
  const std::string* text = itemData.Find("coordinates");
  // The text is checked before it is read, so a malformed value ends like a missing key: default
  // coordinates, a report and false.
  const bool isValid = text && board::Coordinates::CheckDeserialize(*text);
  result = isValid ? board::Coordinates::Deserialize(*text) : board::Coordinates();
  if (!isValid) Report("not found coordinates");
  return isValid;
}

ItemList FilterItemsByType(ItemList items, const std::vector<TypeItem>& types) {
  std::erase_if(
      items, [&](Ref<Item> item) { return !shell::ListExtensions::Contains(types, SettingsOf(item).GetTypeItem()); });
  return items;
}

CellList FilterEmptyCells(CellList cells) {
  std::erase_if(cells, [](const Ref<board::Cell>& cell) { return !cell->IsEmpty(); });
  return cells;
}

CellList FilterNotReservedCells(CellList cells) {
  std::erase_if(cells, [](const Ref<board::Cell>& cell) { return cell->GetReserved(); });
  return cells;
}

OrderedMap<std::string, ItemList> GroupByMergeGroup(const ItemList& items) {
  return GroupBy(items, &ItemSettings::GetGroupName);
}

OrderedMap<std::string, ItemSettingsList> GroupByMergeGroup(const ItemSettingsList& itemSettings) {
  return GroupBy(itemSettings, &ItemSettings::GetGroupName);
}

OrderedMap<std::string, ItemList> GroupByItemName(const ItemList& items) {
  return GroupBy(items, &ItemSettings::GetItemName);
}

OrderedMap<std::string, ItemSettingsList> GroupByItemName(const ItemSettingsList& itemSettings) {
  return GroupBy(itemSettings, &ItemSettings::GetItemName);
}

ItemList SortingItemsByMergeLevel(ItemList items) {
  MergeController& catalogue = MergeController::Instance();
  // The sort is stable, so items of equal level stay in their given order.
  std::ranges::stable_sort(items, {}, [&](Ref<Item> item) { return catalogue.GetMergeLevel(item->ItemSettings()); });
  return items;
}

ItemList SortingItemsByDistance(ItemList items, Vec2 position) {
  std::ranges::stable_sort(items, {}, [&](Ref<Item> item) { return Distance(item->Node().WorldPosition(), position); });
  return items;
}

Ref<ItemSettings> GetRandomBooster(int maxMergeLeve) {
  ItemSettingsList tools;
  for (const char* name : {"scissors", "filler", "duplicator"}) {
    // A group that the catalogue lacks is skipped, and the limit holds within each group. The draw
    // is made from all the fitting levels of the three together, and gives null if there are none.
    const Ref<MergeSettings> group = MergeController::Instance().GetMergeGroup(name);
    if (group) shell::ListExtensions::Accept(tools, group->GetItemsFilterByMergeLevel(maxMergeLeve));
  }
  return tools.empty() ? nullptr : shell::ListExtensions::RandomItem(tools);
}

void MakeSafePositionForBubble(NodeRef container, NodeRef obj) {
  const BubblePlace place(*container, *obj);
  place.MoveTo(place.Inside());
}

void MakeSafeHorizontalPositionForBubble(NodeRef container, NodeRef obj) {
  const BubblePlace place(*container, *obj);
  // The height is left as it was. For a bubble that is too wide, Inside would favour the right
  // edge, so the middle is taken instead.
  place.MoveTo({place.Leeway().x < 0 ? 0 : place.Inside().x, place.Start().y});
}

}  // namespace game::merge::GameHelper
