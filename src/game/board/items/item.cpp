/*
 * Carries an item from its settings through presses and drags to its destruction. Initialisation
 * looks up the settings and opens the item to input; until then presses are dropped. A press that
 * is accepted selects the item and must be matched by one unselect, on release or when the item is
 * disabled. A release becomes a click or a double click by a timer that Tick runs down, and
 * removal marks the item first, so that a late release does nothing more.
 */
#include "game/board/items/item.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "game/board/cell.h"
#include "game/board/game_field.h"
#include "game/board/surroundings.h"
#include "game/merge/merge_controller.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/helpers/dictionary_extensions.h"
#include "game/shell/log.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::board {

namespace Records = shell::DictionaryExtensions;

namespace {
constexpr float kIgnoreTimeAfterDrag = 0.2f;
}

REGISTER_CLASS(Item);

// The root, the add-on parent and the icon are used without a check, so a template must have them.
// The canvas and the canvas group may be missing, and the methods that use them then do nothing or
// return a default.
void Item::Describe(Fields<Item>& fields) {
  fields.Optional("ItemSize", &Item::ItemSize);
  fields.Required("_root", &Item::_root);
  fields.Required("_dummy", &Item::_dummy);
  fields.Required("_icon", &Item::_icon);
  fields.Optional("_canvas", &Item::_canvas);
  fields.Optional("_canvasGroup", &Item::_canvasGroup);
}

// The type is ignored here, because GetTypeItem reads it from the settings that the two names lead
// to.
void Item::Init(TypeItem /*typeItem*/, const std::string& groupName, const std::string& settingName) {
  InitBase(groupName, settingName);
}

void Item::Init(const shell::Record& itemData) {
  const ParsedData data = ParseItemData(itemData);
  InitBase(data.groupName, data.settingName);
}

void Item::InitBase(const std::string& groupName, const std::string& settingName) {
  _itemSettings = merge::MergeController::Instance().GetItemSettings(groupName, settingName);
  _size = Node().Size();
  // Names are compared whole, as the currency items do with theirs, so the suffix of an
  // instantiated template has to go.
  Node().SetName(ReplaceAll(Node().Name(), "(Clone)", ""));
  _initIconPosition = _icon->LocalPosition();
  if (_itemSettings) CreateCrownIfNeed();
  // Set last, since it is what lets OnPointerDown and OnPointerUp through.
  _wasInitialized = true;
}

shell::Record Item::GetSerializeData() const {
  // The qualified call runs the base version of the settings' record even if a kind of settings
  // overrides it. It needs settings, so an item whose lookup failed must not be serialized.
  shell::Record itemData = _itemSettings->board::ItemSettings::GetSerializeData();
  return _cell ? GameField::InCell(std::move(itemData), _cell) : itemData;
}

std::string Item::Serialize() const {
  return Records::Serialize(GetSerializeData());
}

Item::ParsedData Item::ParseItemData(const shell::Record& itemData) {
  ParsedData data;
  Records::TryGetEnumValue(itemData, "typeItem", data.typeItem, TypeItem::None);
  Records::TryGetStringValue(itemData, "groupName", data.groupName);
  Records::TryGetStringValue(itemData, "itemName", data.itemName);
  Records::TryGetStringValue(itemData, "settingName", data.settingName);
  const std::string* coordinates = itemData.Find("coordinates");
  // Coordinates that are absent or fail the check leave the default ones in place, with no error.
  if (coordinates && Coordinates::CheckDeserialize(*coordinates))
    data.coordinates = Coordinates::Deserialize(*coordinates);
  return data;
}

Item::ParsedData Item::ParseItemData(std::string_view text) {
  return ParseItemData(Records::Deserialize(text));
}

TypeItem Item::GetTypeItem() const {
  return _itemSettings ? _itemSettings->GetTypeItem() : TypeItem::None;
}

std::string Item::GetName() const {
  return AsciiLower(Node().Name());
}

void Item::SetCell(Ref<Cell> cell) {
  _cell = cell;
  // A null cell is stored as well, but asserted. ForgetCell is the quiet way to clear it.
  if (!cell) shell::Log::Assert("item {} have not cell", GetName());
}

void Item::SetSelect(bool value) {
  _selected = value;
  // Losing the selection also loses the first tap, so CountPress needs two new ones.
  if (!value) _countPress = 0;
}

void Item::SetLockInteractable(bool value) {
  _lockInteractable = value;
  // The root's graphic is the only picture of an item that catches the pointer.
  if (const Ref<Graphic> hitArea = _root->Get<Graphic>()) hitArea->SetRaycastTarget(!value);
}

void Item::SetModeAndLock(TypeMode mode) {
  _typeMode = mode;
  const bool isPicture = mode == TypeMode::NotInteractive;
  if (isPicture) NotCompletedToTaskState(false);
  SetLockInteractable(isPicture);
}

void Item::Tick() {
  Interactable::Tick();
  // An override of Tick that skips this one would leave the window open, and each later release
  // would count as a double click.
  _timeDoubleClick = std::max(0.0f, _timeDoubleClick - Time::Delta());
}

bool Item::IsPressingAvailable() const {
  if (_willBeRemove || _lockInteractable || !IsAvailableSelect()) return false;
  // An open dialog blocks presses on the main board alone. Items on other boards, or on none, can
  // still be pressed while it is open.
  return !(_gameField && _gameField->IsMainField() && Dialogs().IsAnyDialogOpen());
}

void Item::OnPointerDown(const PointerEvent&) {
  if (!_wasInitialized || _isPointerDown || !IsPressingAvailable()) return;
  PlayPointerDownAnimation();
  OnTouchDown();
  _isPointerDown = true;
  shell::CommonFunctions::SelectItem(Node());
}

// An item that is switched off under the finger never hears of the release, and would hold the carousel for ever.
void Item::WhenDisabled() {
  _enabled = false;
  // The exchange unselects only if a press was under way, and makes a release that comes later
  // return early.
  if (std::exchange(_isPointerDown, false)) shell::CommonFunctions::UnselectItem(Node());
}

void Item::OnPointerUp(const PointerEvent&) {
  if (!_wasInitialized || !_isPointerDown) return;
  _isPointerDown = false;
  // Done before the check for removal, so that the press is matched even when the item is on its
  // way out.
  shell::CommonFunctions::UnselectItem(Node());
  // An item that left the board under the finger must not act once more.
  if (_willBeRemove) return;
  PlayPointerUpAnimation();
  OnTouchUp();
}

void Item::OnTouchDown() {
  if (!_selected) shell::PlayCue("click_item");
}

void Item::OnTouchUp() {
  if (_timeDoubleClick > 0) {
    OnDoubleClick();
  } else {
    OnClick();
  }
  // Restarted after a double click too. Releases at 0, 0.3 and 0.6 seconds give one click and two
  // double clicks, as 0.2 seconds are left each time.
  _timeDoubleClick = kDoubleClickWindow;
}

void Item::OnStartDrag() {
  _dragNow = true;
  SetParent(_gameField->GetOverGameFieldLayer());
  _gameField->DrawOverBoard(this);
  NotCompletedToTaskState(true);
}

void Item::OnEndDrag() {
  // The drag flag is cleared before the board handles the drop, so the board sees an item that is
  // no longer dragged. An item still moving afterwards skips the refresh of the orders.
  CancelDrag();
  SetIgnoreTime(kIgnoreTimeAfterDrag);
  StopMergeAvailableFx();
  _gameField->EndDragItem(this);
  if (!_isMove && _gameField->IsMainField()) Surroundings::RefreshOrders();
}

void Item::OnMerge() {
  // The halo must change parents before it starts to fade, or it would be destroyed together with
  // the merged item.
  TryAttackMergeAvailableFx();
  StopMergeAvailableFx();
}

void Item::OnMoveCompleteToCell() {
  if (_gameField) _gameField->OnMoveCompleteToCell();
}

void Item::Remove(bool smoothly, Action onComplete) {
  // Marked before the event is raised, so that its listeners already find GetWillBeRemove true.
  MarkWillBeRemove();
  CallOnRemoveEvent();
  HideAndDestroy(smoothly, onComplete);
}

void Item::HideAndDestroy(bool smoothly, Action onComplete) {
  Hide(smoothly, kShowTime, 0);
  DestroyAfter(smoothly ? kShowTime : 0, onComplete);
}

// Not left to the hiding tween, which a blink or a press may replace.
void Item::DestroyAfter(float seconds, Action onComplete) {
  const auto destroy = [this, onComplete] {
    Destroy(Node());
    onComplete();
  };
  // With no delay the item is destroyed and the completion called before this method returns, so
  // callers must not count on a later frame.
  if (seconds <= 0) return destroy();
  Tween::DelayedCall(this, seconds, {this, destroy});
}

void Item::SetSortingLayer(std::string_view layer) {
  if (_canvas) _canvas->SetLayer(layer);
}

void Item::SetSortingOrder(int order) {
  if (_canvas) _canvas->SetOrder(order);
}

void Item::SetSortingLayerAndOrder(std::string_view layer, int order) {
  SetSortingLayer(layer);
  SetSortingOrder(order);
}

std::string Item::GetSortingLayer() const {
  return _canvas ? _canvas->Layer() : std::string(SortingOrder::kDefaultLayer);
}

int Item::GetSortingOrder() const {
  return _canvas ? _canvas->Order() : 0;
}

void Item::SetEnableOverrideSorting(bool value) {
  if (_canvas) _canvas->SetOverrideSorting(value);
}

void Item::EnableBlockRayCast(bool value) {
  if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(value);
}

bool Item::GetEnableBlockRayCast() const {
  // An item with no canvas group answers false.
  return _canvasGroup && _canvasGroup->BlocksRaycasts();
}

}  // namespace game::board
