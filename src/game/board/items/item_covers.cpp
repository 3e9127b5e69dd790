/*
 * Builds and switches the add-ons laid over an item: crown, board label, order tick, web and box.
 * Each of the last four is created when first needed and then shown or hidden. Web and box depend
 * on each other: a shown box covers the web, so showing the box hides the web and hiding the box
 * brings it back. The lock flags are kept apart from the views, and setting the board rebuilds
 * both covers in that board's style.
 */
#include "engine/assets/assets.h"
#include "game/board/cell.h"
#include "game/board/game_field.h"
#include "game/board/items/item.h"
#include "game/board/views/item_cover.h"
#include "game/merge/merge_controller.h"
#include "game/shell/helpers/dictionary_extensions.h"

namespace game::board {

namespace Records = shell::DictionaryExtensions;

namespace {

constexpr std::string_view kItemsFolder = "Scene/Screens/Game/GameField/Items/";
constexpr float kIconTime = 0.2f;

// The boards of the merge events have webs and boxes of their own.
std::string CoverStyle(Ref<GameField> board) {
  // An item with no board yet gets the default style, such as Other/WebDefault. SetGameField
  // replaces it later.
  const TypeField type = board ? board->GetTypeField() : TypeField::None;
  const bool hasOwn = type == TypeField::Summer || type == TypeField::CraftsFair || type == TypeField::MinstrelFestival;
  return hasOwn ? EnumName(type) : "Default";
}

}  // namespace

Ref<SceneObject> Item::CreateAddOn(std::string_view name) {
  return Assets::Instantiate(std::string(kItemsFolder).append(name), _dummy);
}

void Item::PlaceInCorner(NodeRef addOn) {
  // Positions are measured from the centre. With a parent 100 wide and an add-on 40 wide at scale
  // 0.5, room is (100 - 20) / 2 = 40, so the add-on's edge lies at 50, the parent's edge.
  const Vec2 room = (_dummy->Size() - addOn->Size() * addOn->LocalScale()) / 2;
  addOn->SetLocalPosition({room.x, -room.y});
}

void Item::CreateCrownIfNeed() {
  if (merge::MergeController::Instance().IsMaxMergeLevel(_itemSettings)) CreateAddOn("Crown");
}

void Item::SetGameField(Ref<GameField> gameField) {
  _gameField = gameField;
  // The style follows the board, so existing covers are built anew and keep their shown or hidden
  // state.
  if (_itemWeb) CreateWeb(_itemWeb->IsShown());
  if (_itemBox) CreateBox(_itemBox->IsShown());
}

void Item::SetForGameField(const std::string& name) {
  _forGameField = name;
  if (name.empty()) return;
  if (!_itemForGameField) _itemForGameField = CreateAddOn("ForGameField")->Get<ItemForGameField>();
  _itemForGameField->Show(false);
}

void Item::CompletedToTaskState(bool smoothly) {
  _isCompleteState = true;
  if (!_itemChecker) {
    _itemChecker = CreateAddOn("ItemChecker")->Get<ItemChecker>();
    // Hidden at once, so that the check below finds it not shown and the tick can appear smoothly.
    _itemChecker->Hide(false);
  }
  if (!_itemChecker->IsShown()) _itemChecker->Show(smoothly);
  if (_cell && _cell->GetItem() == this) _cell->EnableCompleteSubstrate();
  if (_gameField) _gameField->TryStopHintAnimationBeforeMerge(this);
}

void Item::NotCompletedToTaskState(bool smoothly) {
  _isCompleteState = false;
  if (_itemChecker && _itemChecker->IsShown()) _itemChecker->Hide(smoothly);
  // A forgotten item still remembers a cell that may be another's by now.
  if (_cell && _cell->GetItem() == this) _cell->EnableDefaultSubstrate();
}

void Item::ReadCovers(const shell::Record& itemData) {
  Records::TryGetBoolValue(itemData, "isLockedWeb", _isLockWeb);
  Records::TryGetBoolValue(itemData, "inBox", _inBox);
  // Clears the flag even if the record sets it. Otherwise IsFree would be false for an item that
  // shows no box, and WriteCovers would save it so again.
  if (!IsAvailableInBox()) _inBox = false;
  // The web comes first: ShowBox then hides it, and it exists already when HideBox has to bring it
  // back.
  if (_isLockWeb) ShowLockedWeb(false);
  if (_inBox) ShowBox(false);
}

void Item::WriteCovers(shell::Record& itemData) const {
  Records::AddOrOverwrite(itemData, "isLockedWeb", _isLockWeb);
  Records::AddOrOverwrite(itemData, "inBox", _inBox);
}

void Item::CreateWeb(bool isShown) {
  if (_itemWeb) DestroyImmediate(_itemWeb->Node());
  _itemWeb = CreateAddOn("Other/Web" + CoverStyle(_gameField))->Get<ItemWeb>();
  if (!isShown) _itemWeb->Hide(false);
}

void Item::CreateBox(bool isShown) {
  if (_itemBox) DestroyImmediate(_itemBox->Node());
  _itemBox = CreateAddOn("Other/Box" + CoverStyle(_gameField))->Get<ItemBox>();
  if (!isShown) _itemBox->Hide(false);
}

void Item::ShowLockedWeb(bool smoothly) {
  if (!IsAvailableLockedWeb()) return;
  if (!_itemWeb) CreateWeb(false);
  const bool isBehindBox = _isLockWeb && _itemBox && _itemBox->IsShown();
  if (!isBehindBox) _itemWeb->Show(smoothly);
}

void Item::HideLockedWeb(bool smoothly) {
  if (_itemWeb) _itemWeb->Hide(smoothly);
}

void Item::ShowBox(bool smoothly) {
  if (!IsAvailableInBox()) return;
  if (!_itemBox) CreateBox(false);
  if (smoothly) {
    // The icon shrinks away before the box appears. HideBox goes the other way: the box leaves,
    // then the icon grows back.
    SetScaleIcon(0, kIconTime, 0, {this, [this] { _itemBox->Show(true); }}, Ease::InBack);
  } else {
    SetScaleIcon(0);
    _itemBox->Show(false);
  }
  if (_isLockWeb && _itemWeb && _itemWeb->IsShown()) _itemWeb->Hide(false);
}

void Item::HideBox(bool smoothly) {
  if (_itemBox && smoothly) {
    _itemBox->Hide(true, {this, [this] { SetScaleIcon(1, kIconTime, 0, {}, Ease::OutBack); }});
  } else if (_itemBox) {
    _itemBox->Hide(false);
    SetScaleIcon(1);
  }
  if (_isLockWeb && _itemWeb && !_itemWeb->IsShown()) _itemWeb->Show(smoothly);
}

void Item::TryUnlockBox(Coordinates coordinates) {
  // The item needs a cell from here on, since its coordinates are compared with those of the
  // merge. Items that are not boxed, and pictures, return before the cell is used.
  if (!_inBox || GetMode() == TypeMode::NotInteractive || !_cell->GetCoordinates().IsNeighboring(coordinates)) return;
  // The item counts as unboxed at once, while the box is still fading. A web lock stays, so it may
  // still not be free.
  _inBox = false;
  HideBox(true);
}

}  // namespace game::board
