/*
 * Runs the dig's board: builds it from a layout or from saved items, spends a move on each broken
 * shield and reports the pieces that come free. A tap enters at `TryRemoveArmorLocker`, which
 * removes the shield and then scans the pieces, and the dialog may complete the board in the
 * middle of that scan. Taps and saves both pass through `IsInPlay`, which holds from the end of
 * loading until the board is complete.
 */
#include "game/side_events/dig/armor_game_field.h"

#include "engine/core/class_registry.h"
#include "game/board/cell.h"
#include "game/board/items/armor_locker.h"
#include "game/board/settings/game_field_settings.h"
#include "game/profile/user.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/side_events/dig/armor_activities_controller.h"
#include "game/side_events/dig/armor_dialog.h"
#include "game/store/offers/offers.h"
#include "game/tutorial/event_board_hooks.h"
#include "game/tutorial/tutorial_controller.h"

namespace game::side_events {
namespace {

using board::ArmorLocker;

constexpr std::string_view kLockerGroup = "diglocker";
constexpr int kNoMovesText = 695;
// Time to read the bubble.
constexpr float kPopUpDelay = 0.5f;

}  // namespace

REGISTER_CLASS(ArmorGameField);

void ArmorGameField::Init() {
  _activity = _armorDialog->GetArmorActivity();
  tutorial::WatchEventBoard(*this);
  // A platform may end an app in the background without further notice, so losing focus is a
  // moment to save.
  App()._OnApplicationFocus.Add({this, [this](bool hasFocus) {
                                   if (!hasFocus) Save();
                                 }});
  GameField::Init();
}

void ArmorGameField::InitLayers() {
  SetLayersAboveDialog(_armorDialog->GetSortingOrder());
}

void ArmorGameField::LoadGameField() {
  // A board marked as generated but stored without items is built anew from its layout, not
  // restored as an empty one.
  const bool isFresh = !_activity->GetWasGeneratedGameField() || _activity->GetGameFieldData().empty();
  if (isFresh) {
    const std::string& path = _activity->GetCurrentBoard()->GetPathToBoardSettings();
    const auto layout = Assets::Load<board::GameFieldSettings>(path);
    // Leaves before the loaded flag is set, so the field ignores taps and writes nothing over the
    // dig.
    if (!layout) return shell::Log::Assert("[ArmorGameField] There is no layout {}", path);
    _activity->SetWasGeneratedGameField(true);
    BuildGameField(layout->GetItemsData());
  } else {
    BuildGameField(_activity->GetGameFieldData());
    UpdateAfterLoad();
  }
  // Must precede the `Save` below, which `IsInPlay` would otherwise turn away.
  _wasLoadedGameField = true;
  _availablePrepareSave = true;
  if (isFresh) Save();
}

void ArmorGameField::UpdateAfterLoad() {
  for (const Ref<board::Item>& item : GetAllItems()) item->UpdateTimeAfterLoad(_activity->GetDeltaTimeForItems());
  // Cleared once every item has had it, so that a later load does not add the same time again.
  _activity->ClearDeltaTimeForItems();
}

// Once the board is complete the dig holds the next one, which this must not overwrite.
bool ArmorGameField::IsInPlay() const {
  return _wasLoadedGameField && _activity && _armorDialog && !_armorDialog->IsBoardComplete();
}

void ArmorGameField::Save() {
  if (!IsInPlay()) return;
  _activity->SetGameFieldData(SerializeItems());
  ArmorActivitiesController::Instance()->Save(false);
}

void ArmorGameField::TryRemoveArmorLocker(Ref<ArmorLocker> locker) {
  // A second tap on a shield that is already going costs no move.
  if (!IsInPlay() || locker->GetWillBeRemove()) return;
  if (_activity->GetMoveCount() <= 0) return RefuseMove(locker);
  _activity->DecrementMoveCount();
  RemoveItem(locker, true);
  // Follows the removal, because a piece counts as free only when no shield is found over its
  // cells.
  TryOpenArmorItems();
  App().TutorialController().TryUpdateArmorDialogTutorial(_armorDialog);
}

void ArmorGameField::RefuseMove(Ref<ArmorLocker> locker) {
  if (locker->ItemSettings()->GetGroupName() == kLockerGroup) {
    CreateSimpleBubble(_overGameFieldLayer, GetPositionAboveCell(locker), kNoMovesText);
  }
  if (_activity->GetWasShownForceAboutDialog()) {
    Player().Offers().CheckNeedCreateDig();
    _armorDialog->OpenOfferDialog(kPopUpDelay);
  } else {
    _activity->SetWasShownForceAboutDialog(true);
    _armorDialog->OpenAboutDialog(kPopUpDelay);
  }
}

void ArmorGameField::TryOpenArmorItems() {
  // A copy, as the last piece brings in those of the next board.
  for (const auto& piece : ArmorItems(_activity->GetArmorItems())) {
    if (!piece->isFound && IsArmorItemOpened(*piece)) _armorDialog->OpenArmorItems(piece);
    // The activity now holds the next board, so the rest of this copy no longer concerns the
    // field.
    if (_armorDialog->IsBoardComplete()) return;
  }
}

ArmorGameField::Lockers ArmorGameField::GetArmorLockersForItem(const ArmorItemData& piece) const {
  Lockers lockers;
  for (const board::Coordinates cell : piece.GetCells()) {
    if (!IsHaveCell(cell)) continue;
    const auto locker = GetCell(cell)->GetOverlappingItem().As<ArmorLocker>();
    // A shield that spans several cells is met once for each, but one move breaks it, so it is
    // listed once. A piece of four cells under one double shield and two single ones gives three.
    if (locker && !shell::ListExtensions::Contains(lockers, locker)) lockers.push_back(locker);
  }
  return lockers;
}

ArmorGameField::Lockers ArmorGameField::GetArmorLockersForAvailableItem(int availableMoves) const {
  Lockers best;
  for (const auto& piece : _activity->GetArmorItems()) {
    if (piece->isFound) continue;
    Lockers lockers = GetArmorLockersForItem(*piece);
    // No shields means nothing is left to break here, and a piece that needs more moves than
    // remain is no use as a hint.
    if (lockers.empty() || std::ssize(lockers) > availableMoves) continue;
    // With 5 moves and pieces under 6, 4 and 3 shields, the first is skipped, the second taken and
    // the third replaces it. On a tie the earlier piece stays.
    if (best.empty() || lockers.size() < best.size()) best = std::move(lockers);
  }
  return best;
}

Ref<ArmorLocker> ArmorGameField::GetNextArmorTutorialLocker() const {
  const Lockers lockers = GetArmorLockersForAvailableItem(_activity->GetMoveCount());
  return lockers.empty() ? nullptr : lockers.front();
}

}  // namespace game::side_events
