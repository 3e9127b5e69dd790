/*
 * Keeps the queue of boxed items and the strip button that shows it in step. Settings sit in two
 * lists: those waiting, whose last entry comes out next, and those whose views are still flying to
 * the button. AddItem fills the flying list and OnItemArrived moves an entry to the waiting one,
 * which AddItemData fills directly. A tap sends the last waiting entry to the main board through
 * AddItemInGameField. Both lists are saved, but the label and the focus animation follow the
 * waiting list alone.
 */
#include "game/orders/box/box_controller.h"

#include <algorithm>

#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/merge/game_helper_search.h"
#include "game/merge/merge_controller.h"
#include "game/orders/box/box_item.h"
#include "game/orders/box/item_container.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/tutorial/tutorial_controller.h"

namespace game::orders {

using board::ItemSettings;

namespace {

constexpr std::string_view kBoxItemPath = "Scene/Screens/Game/Events/BoxItem/BoxItem";
// With more items waiting, the button calls for attention.
constexpr size_t kMaxCountWithoutFocus = 10;

void Save() {
  board::BoardScreen().Save(true);
}

}  // namespace

void BoxController::Init() {
  Load();
  UpdateBoxItem(false);
  CheckNeedFocusAnimation();
}

void BoxController::Load() {
  // Records that cannot be parsed, or that name an item the catalogue does not know, are dropped;
  // the rest keep their order.
  for (const std::string& text : Player().GetMainGameField().GetBoxItemsData()) {
    const std::optional<board::ItemNames> names = ItemSettings::ParseItemData(text);
    if (!names) continue;
    const Ref<ItemSettings> settings =
        merge::MergeController::Instance().FindItemSettings(names->groupName, names->settingName);
    if (settings) _itemsSettings.push_back(settings);
  }
  // Until now AvailableSave answers false, since the lists do not yet hold what the profile does,
  // and writing them back would lose it.
  _availablePrepareSave = true;
}

void BoxController::PrepareForSave() {
  std::vector<std::string> texts;
  // Items in flight are written too, so a restart during a flight finds them waiting.
  for (const Ref<ItemSettings>& settings : GetAllItemsSettings()) texts.push_back(settings->Serialize());
  Player().GetMainGameField().SetBoxItemsData(std::move(texts));
}

void BoxController::Enqueue(Ref<ItemSettings> settings) {
  _itemsSettings.push_back(settings);
  // False sorts before true, so generators and factories gather at the end, and stability leaves
  // the newest last within each kind. A spoon added to cup, generator gives cup, spoon, generator:
  // the generator comes out first, then the spoon.
  std::ranges::stable_sort(_itemsSettings, {}, IsSpawnerOrFactory);
}

void BoxController::AddItemData(Ref<ItemSettings> itemData) {
  Enqueue(itemData);
  CheckNeedFocusAnimation();
  Save();
}

void BoxController::RemoveLastItemData() {
  if (_itemsSettings.empty()) return shell::Log::Assert();
  _itemsSettings.pop_back();
  Save();
}

void BoxController::AddItem(Ref<board::Item> item) {
  _attachItemsSettings.push_back(item->ItemSettings());
  Save();
}

void BoxController::AttachItem(Ref<board::Item> item, bool smoothly, float time) {
  CreateBoxItem(smoothly);
  const Ref<ItemSettings> settings = item->ItemSettings();
  // OnItemArrived accepts only settings in the flying list, so a missing AddItem call is reported
  // and made good here.
  if (std::ranges::count(_attachItemsSettings, settings) == 0) {
    shell::Log::Assert();
    AddItem(item);
  }
  _boxItem->AttachItem(item, smoothly, time, {this, [=, this] { OnItemArrived(settings, smoothly); }});
  Save();
}

void BoxController::OnItemArrived(Ref<ItemSettings> settings, bool smoothly) {
  const auto flying = std::ranges::find(_attachItemsSettings, settings);
  // BoxItem invokes the callback both at landing and when it removes a container, so a call may
  // find nothing in flight; queueing regardless could add an item twice.
  if (flying == _attachItemsSettings.end()) return;
  // One entry goes, so an identical item still in flight can arrive on its own.
  _attachItemsSettings.erase(flying);
  Enqueue(settings);
  UpdateBoxItem(smoothly);
  CheckNeedFocusAnimation();
  App().TutorialController().OnAttachedItemInBox(settings->GetItemName());
}

void BoxController::AddItemInGameField() {
  board::MainGameField& field = board::MainBoard();
  // Room is checked before anything leaves the box, so a full board costs no item.
  if (!field.IsHaveEmptyCells()) return field.CreateNotEmptyCellBubble();
  if (_itemsSettings.empty() || !_boxItem) return;
  const Ref<ItemSettings> settings = _itemsSettings.back();
  const Ref<ItemContainer> container = _boxItem->GiveLastItemContainer(settings);
  // If the top view does not match the last entry, the tap does nothing and the item stays queued.
  if (!container) return;

  container->SetIsCompleted(false);
  // An item that is still fading in would take its half-grown size along.
  container->Show(false);
  const Ref<board::Item> item = container->GiveItem();
  RemoveLastItemData();
  item->SetMode(board::TypeMode::Default);
  item->EnableBlockRayCast(true);
  PrepareForSave();
  field.AddItem(item, container->Node().WorldPosition());

  App().TutorialController().OnAddItemInGameFieldFromBox(settings->GetItemName());
  UpdateBoxItem(true);
  CheckNeedFocusAnimation();
}

// ---- The button

void BoxController::UpdateBoxItem(bool smoothly) {
  if (IsHaveItems()) {
    CreateBoxItem(smoothly);
  } else if (_attachItemsSettings.empty()) {
    // Otherwise a flying item would be destroyed with the button, and never arrive.
    RemoveBoxItem(smoothly);
  }
  if (!_boxItem) return;
  // A view is created when the top container shows something else, so repeated calls do not
  // restart its fade-in.
  if (IsHaveItems() && !_boxItem->CheckContainsItemSettingsInLastContainer(_itemsSettings.back())) {
    _boxItem->CreateItem(_itemsSettings.back(), smoothly);
  }
  _boxItem->UpdateCountLabel(static_cast<int>(_itemsSettings.size()));
}

void BoxController::CreateBoxItem(bool smoothly) {
  if (_boxItem) return;
  _boxItem = Strip().CreateEventItem<orders::BoxItem>(SlotType::kBox, kBoxItemPath,
                                                      [](orders::BoxItem& item) { item.Init(); });
  if (!_boxItem) return;
  Strip().ShowEventItem(_boxItem, smoothly);
  // A button made for a flying item may have nothing waiting yet; UpdateBoxItem sets the real
  // count later.
  _boxItem->UpdateCountLabel(0);
}

void BoxController::RemoveBoxItem(bool smoothly) {
  // The field is cleared before the strip takes the button, so a grant made while it closes builds
  // a new one.
  if (_boxItem) Strip().RemoveEventItem(std::exchange(_boxItem, nullptr), smoothly);
}

void BoxController::CheckNeedFocusAnimation() {
  if (!_boxItem) return;
  // The limit itself is still calm: 10 waiting items stop the animation, 11 start it.
  if (_itemsSettings.size() > kMaxCountWithoutFocus) {
    _boxItem->PlayFocusAnimation();
  } else {
    _boxItem->StopFocusAnimation();
  }
}

// ---- Queries

std::string BoxController::GetNameCurrentItemInBox() const {
  return IsHaveItems() ? _itemsSettings.back()->GetItemName() : "";
}

bool BoxController::CheckContainsItemSettings(Ref<ItemSettings> settings) const {
  return std::ranges::count(_itemsSettings, settings) > 0;
}

std::optional<merge::SearchData> BoxController::SearchItem(Ref<ItemSettings> settings) const {
  using merge::SearchData;
  return merge::GameHelper::SearchItemInContainer(*this, settings,
                                                  {SearchData::parent_was_found, SearchData::trget_item_was_found,
                                                   SearchData::merge, SearchData::transition, SearchData::spawn});
}

std::vector<Ref<ItemSettings>> BoxController::GetAllItemsSettings() const {
  std::vector<Ref<ItemSettings>> all = _itemsSettings;
  all.insert(all.end(), _attachItemsSettings.begin(), _attachItemsSettings.end());
  return all;
}

int BoxController::GetCountItems(Ref<ItemSettings> settings) const {
  // One waiting and one flying copy count as 2, so an item is found from AddItem on.
  return static_cast<int>(std::ranges::count(GetAllItemsSettings(), settings));
}

bool BoxController::IsHaveAvailableItem(Ref<ItemSettings> settings) const {
  return GetCountItems(settings) > 0;
}

bool BoxController::IsHaveAvailableMergePair(Ref<ItemSettings> settings) const {
  return IsHaveAvailableItem(settings);
}

bool BoxController::IsHaveAvailableSpawnerForSpawn(Ref<ItemSettings> settings) const {
  return IsHaveAvailableItem(settings);
}

bool BoxController::IsHaveAvailableTransitionItem(Ref<ItemSettings> settings) const {
  return IsHaveAvailableItem(settings);
}

}  // namespace game::orders
