/*
 * Covers a block of cells and answers taps with a bubble that names the location it waits for.
 * CheckNeedUnlock compares the player's location with the one in the settings and, once it is
 * reached, hands over to RemoveLocker. That takes the cover off the board and fills the cells from
 * the settings, timed to the "hide" clip that Remove plays.
 */
#include "game/board/items/locker.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/core/strings.h"
#include "engine/text/text.h"
#include "game/board/cell.h"
#include "game/board/game_field.h"
#include "game/board/settings/cover_settings.h"
#include "game/profile/user.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/main_controller.h"
#include "game/shell/text/text_manager.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/ui/bubbles/simple_bubble.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::board {

namespace {
constexpr int kTextNeedsLocation = 18;
constexpr float kTimeBetweenItems = 0.05f;
constexpr int kBubbleOrderStep = 5;
}  // namespace

REGISTER_CLASS(Locker);

void Locker::Describe(Fields<Locker>& fields) {
  fields.Base<Item>();
  fields.Required("_animator", &Locker::_animator);
  fields.Required("_locationIdLabel", &Locker::_locationIdLabel);
}

// An ItemSize of 3 by 2 gives anchors from (0, -1) to (3, 1): three cells wide, and one cell down
// below the anchor cell.
void Locker::WhenCreated() {
  _animator->SetKeepStateWhileDisabled(true);
  // The item itself is as large as its anchor cell; its picture spreads over the footprint.
  _root->SetAnchors({0, static_cast<float>(1 - ItemSize.y)}, {static_cast<float>(ItemSize.x), 1});
}

void Locker::Init(const shell::Record& itemData) {
  Item::Init(itemData);
  _locationIdLabel->SetText(std::to_string(LockerSettings()->LocationId()));
}

Ref<LockerSettings> Locker::LockerSettings() const {
  return ItemSettings().As<board::LockerSettings>();
}

bool Locker::IsLocationReached() const {
  return Player().GetCurrentLocationId() >= LockerSettings()->LocationId();
}

bool Locker::IsPressingAvailable() const {
  return !_willBeRemove && !_lockInteractable && !Dialogs().IsAnyDialogOpen();
}

void Locker::OnTouchUp() {
  OnClick();
  _timeDoubleClick = kDoubleClickWindow;
}

void Locker::OnClick() {
  // Once the location is reached the bubble would be untrue, so the tap does nothing.
  if (IsLocationReached()) return;
  shell::PlayCue("click_on_locker");
  CreateBubble();
}

void Locker::CreateBubble() {
  const std::string text =
      ReplaceAll(shell::GetText(kTextNeedsLocation), "{0}", std::to_string(LockerSettings()->LocationId()));
  // The board may return no bubble. One that exists is drawn in the locker's layer, five orders
  // above it.
  if (const Ref<ui::SimpleBubble> bubble = _gameField->CreateSimpleBubble(_dummy, kZero, text)) {
    bubble->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kBubbleOrderStep);
  }
}

void Locker::CheckNeedUnlock() {
  if (IsLocationReached()) RemoveLocker();
}

void Locker::RemoveLocker() {
  // Settings and coordinates are read before the locker leaves the board, because the steps after
  // the removal need them.
  const Ref<board::LockerSettings> settings = LockerSettings();
  const Coordinates anchor = _cell->GetCoordinates();
  // The anchor is the top left cell: at (2, 5) with a height of 3 the bottom left is (2, 3).
  const Coordinates bottomLeft{anchor.x, anchor.y - settings->ItemSize().y + 1};
  // Reserving comes before the removal, so the footprint stays held until the contents have been
  // placed; the loop at the end releases it.
  _gameField->ReservedCellUnderItem(this);
  _gameField->RemoveItem(this, true);
  _gameField->DrawOverBoard(this);

  // The first item appears when the clip ends and the others follow 0.05 s apart: with a clip of 1
  // s, at 1, 1.05 and 1.1 s.
  float delay = _animator->ClipLength("hide");
  for (const CellSettings& entry : settings->GetItemSettings()) {
    // Contents are stored relative to the bottom left cell. An entry at (1, 0) with the corner at
    // (2, 3) lands on (3, 3).
    shell::Record itemData = entry.GetSerializeData();
    itemData["coordinates"] =
        Coordinates{bottomLeft.x + entry.GetCoordinates().x, bottomLeft.y + entry.GetCoordinates().y}.Serialize();
    shell::PlayCue("click_on_spawner", delay);
    _gameField->CreateItemInCell(itemData, true, kShowTime, delay, {}, true);
    delay += kTimeBetweenItems;
  }
  // The contents need not fill the footprint.
  for (const Ref<Cell>& cell : _overlappedCells) cell->SetReserved(false);
  App().TutorialController().OnUnlockLocker(settings->LocationId());
}

// The clip plays whatever the caller asks for, and the view lives until it ends, which is also
// when `onComplete` is due.
void Locker::Remove(bool /*smoothly*/, Action onComplete) {
  CallOnRemoveEvent();
  MarkWillBeRemove();
  _animator->SetTrigger("hide");
  DestroyAfter(_animator->ClipLength("hide"), onComplete);
}

}  // namespace game::board
