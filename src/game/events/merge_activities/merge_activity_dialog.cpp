/*
 * Shows a merge activity: its board, the box of waiting items, the row of slots with its progress
 * bar, and the buttons to related dialogs. Init ties the dialog to the activity of its type, fills
 * everything once without animation, and then follows the activity's events. A click on the box
 * moves its oldest item to the board, and once the box has nothing left the play button appears in
 * its stead. Tick decides whether the board takes input. Closing, playing and moving on to the
 * treasury or the stickers all pass through Hide, which saves.
 */
#include "game/events/merge_activities/merge_activity_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "game/board/settings/game_field_settings.h"
#include "game/castle/interface/stickers_button.h"
#include "game/events/merge_activities/box_item.h"
#include "game/events/merge_activities/event_game_field.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/events/merge_activities/reward_panel.h"
#include "game/events/merge_activities/scenery.h"
#include "game/events/merge_activities/slot_item.h"
#include "game/events/strip/merge_activities_controller.h"
#include "game/events/strip/merge_activity_item.h"
#include "game/events/treasury/treasury_dialog.h"
#include "game/merge/merge_controller.h"
#include "game/orders/box/item_container.h"
#include "game/orders/strip/events_controller.h"
#include "game/shell/helpers/scroll_rect_extensions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/widgets/counter.h"
#include "game/ui/widgets/progress/progress_filled_rounded.h"
#include "game/ui/widgets/progress/progress_label.h"
#include "game/ui/widgets/timers/activity_timer.h"

namespace game::events {
namespace {

using ui::TypeDialog;

// Counted from the dialog's own drawing order: the slots are below the other controls, and a
// header at the variant's default of 20 is above both.
constexpr int kSlotsOrder = 15;
constexpr int kOthersOrder = 17;
constexpr int kOnTopOrder = 999;

constexpr float kPlayButtonDelay = 1;
constexpr float kNextDialogDelay = 0.4f;
constexpr float kBlinkDelay = 0.5f;
constexpr float kProgressTime = 0.4f;
constexpr float kScrollTime = 0.5f;

}  // namespace

REGISTER_CLASS(MergeActivityDialog);

void MergeActivityDialog::Describe(Fields<MergeActivityDialog>& fields) {
  fields.Base<ClosableDialog>();
  fields.Required("_aboutButton", &MergeActivityDialog::_aboutButton);
  fields.Required("_playButton", &MergeActivityDialog::_playButton);
  fields.Required("_treasuryButton", &MergeActivityDialog::_treasuryButton);
  fields.Required("_stickersButton", &MergeActivityDialog::_stickersButton);
  // May be absent from a layout, so it is checked for null before use.
  fields.Optional("_treasureButtonCounter", &MergeActivityDialog::_treasureButtonCounter);
  fields.Required("_activityTimer", &MergeActivityDialog::_activityTimer);
  fields.Required("_slotsScrollRect", &MergeActivityDialog::_slotsScrollRect);
  fields.Required("_slotsProgress", &MergeActivityDialog::_slotsProgress);
  fields.Required("_eventGameField", &MergeActivityDialog::_eventGameField);
  fields.Required("_boxItem", &MergeActivityDialog::_boxItem);
  fields.Required("_dummyForItemsMainGameField", &MergeActivityDialog::_dummyForItemsMainGameField);
  fields.Optional("_fieldCounterProgressLabel", &MergeActivityDialog::_fieldCounterProgressLabel);
  fields.Required("_scenery", &MergeActivityDialog::_scenery);
  fields.Required("_headerCanvas", &MergeActivityDialog::_headerCanvas);
  fields.Required("_slotsCanvas", &MergeActivityDialog::_slotsCanvas);
  fields.Required("_othersCanvas", &MergeActivityDialog::_othersCanvas);
  fields.Required("_rewardPanelPrefab", &MergeActivityDialog::_rewardPanelPrefab);
}

void MergeActivityDialog::Init(bool needBlink) {
  _needBlinkIcon = needBlink;
  _activity = MergeActivitiesController::Instance()->GetMergeActivity(Type());
  // Without an activity of this type nothing is set up, which is why Tick checks for it again.
  if (!_activity) return;

  InitGameField();
  _boxItem->Init(this);
  InitButtons();
  BuildSlots();
  InitSorting();
  UpdateBoxItemContent(false, true);
  // The listener is not attached yet, and the call above may have dropped records, so the label is
  // brought up to date by hand.
  _boxItem->UpdateCountLabel();
  InitStage();
  // Needs the slots that BuildSlots made. This first pass jumps straight to the current state;
  // later calls come from the event and animate.
  OnAddCreatedItem(false);

  // From here on the activity counts as seen, so when its time is up the player is owed a last
  // look.
  _activity->SetNeedOpenInfoDialog(false);
  _activity->OnChangeBoxItems.Add({this, [this] { _boxItem->UpdateCountLabel(); }});
  _activity->OnAddCreatedItem.Add({this, [this] { OnAddCreatedItem(true); }});
  _activity->OnChangeLastChance.Add({this, &MergeActivityDialog::OnChangeLastChance});
  // The last look may have become due before this dialog opened, in which case no event will come,
  // so the current value is checked once.
  OnChangeLastChance();
}

void MergeActivityDialog::InitGameField() {
  const Ref<board::GameFieldSettings> layout = _activity->GetGameFieldSettings();
  _eventGameField->ResizeBoard(layout->GetWidthField(), layout->GetHeightField());
  _eventGameField->SetMergeActivityDialog(this);
  _eventGameField->Init();
  _eventGameField->OnReadyForInteraction();
}

void MergeActivityDialog::InitButtons() {
  ListenTo(_aboutButton, _playButton, _treasuryButton, _stickersButton->Button());
  _treasuryButton->Node().SetActive(MergeActivitiesController::Instance()->IsTreasuryEnable());
  _stickersButton->Init(_activity->GetVariant().stickersMode);
}

void MergeActivityDialog::InitSorting() {
  _scenery->Init(*this);
  DrawAbove(*this, _slotsCanvas, kSlotsOrder);
  DrawAbove(*this, _othersCanvas, kOthersOrder);
  DrawAbove(*this, _headerCanvas, _activity->GetVariant().headerOrder);
}

void MergeActivityDialog::OnShownComplete() {
  // During a transition the dialog is locked, and neither the check for a stuck board nor the
  // tutorial starts.
  if (_transitionNow) return Lock();
  CheckNotMerge();
  if (Type() == TypeDialog::SummerHarvest) App().TutorialController().OnOpenSummerHarvestDialog();
}

void MergeActivityDialog::Tick() {
  ClosableDialog::Tick();
  if (!_activity) return;
  UpdateBoardInput();
  if (!_timeIsUp) _activityTimer->SetTime(_activity->GetRemainingTime());
  // Set after the timer, so the timer gets one more update once the last look is owed and then
  // stands still. Otherwise it would be fed a remaining time that goes on falling below zero.
  _timeIsUp = _lastChange;
}

bool MergeActivityDialog::IsBusy() const {
  // The dialog itself does not count, being open anyway, nor does a tutorial, during which the
  // buttons and the board have to keep working.
  return _transitionNow || Dialogs().IsHaveDialogExcept({Type(), TypeDialog::Tutorial});
}

// A board polls the pointer for its drags, so a dialog in front does not shield it.
void MergeActivityDialog::UpdateBoardInput() {
  const bool isLive = !IsBusy() && !WillBeHide();
  // The board's handlers run when the state changes, not on every tick.
  if (isLive == _eventGameField->IsEnabled()) return;
  isLive ? _eventGameField->OnEnableGameField() : _eventGameField->OnDisableGameField();
  _eventGameField->SetEnabled(isLive);
}

void MergeActivityDialog::OnChangeLastChance() {
  // The event comes with every new value, but only an owed look changes the dialog.
  if (_activity->GetLastChance() != MergeActivity::kLastChanceOwed) return;
  _lastChange = true;
  // Playing on would leave the look unused; the close button remains as the way to use it up.
  _playButton->Node().SetActive(false);
}

// ---- The box

void MergeActivityDialog::UpdateBoxItemContent(bool smoothly, bool needUpdateContent) {
  // Looks the record up anew at each call, since removing one changes which is next.
  const auto next = [this] {
    return merge::MergeController::Instance().FindItemSettings(_activity->GetLastItemInBoxItems());
  };
  // A saved item that the game no longer has would block all those behind it.
  while (_activity->GetCountItemsInBoxItems() > 0 && !next()) _activity->RemoveLastItemInBox();

  // Items in flight count, so the box stays on show for them even when it holds no record yet.
  if (!_activity->IsHaveItemsInBoxItems()) {
    _boxItem->Hide(smoothly);
    _playButton->ShowScale(smoothly, kPlayButtonDelay);
    return;
  }
  _boxItem->Show(smoothly);
  _playButton->HideScale(smoothly);
  // With nothing but items in flight there is no record to show, so the content is left alone.
  if (needUpdateContent && _activity->GetCountItemsInBoxItems() > 0) _boxItem->UpdateContent(next(), smoothly);
}

void MergeActivityDialog::OnClickBoxItem() {
  if (_transitionNow) return;
  // Checked before anything is taken, so with a full board the item stays in the box and the
  // player gets a hint.
  if (!_eventGameField->IsHaveEmptyCells()) return _eventGameField->CreateNotEmptyCellBubble();
  const Ref<orders::ItemContainer> container = _boxItem->GiveLastItemContainer();
  if (_activity->GetCountItemsInBoxItems() <= 0 || !container) return;
  const Ref<board::Item> item = container->GiveItem();
  if (!item) return;

  // The record goes only after the container has really handed over its item; the early returns
  // above leave the box as it was. Removing it also raises the event that updates the count.
  _activity->RemoveLastItemInBox();
  item->SetMode(board::TypeMode::Default);
  item->EnableBlockRayCast(true);
  // Items of these groups belong to the main board and are marked for it, though they are placed
  // on this one for now.
  if (_activity->GetMergeActivitiesSettings()->IsForMainGameField(item->ItemSettings()->GetGroupName())) {
    item->SetForGameField("main");
  }
  _eventGameField->DrawOverBoard(item);
  _eventGameField->AddItem(item, _boxItem->Node().WorldPosition());

  // Without records the update below does not refresh the content, so the used container is taken
  // away here.
  if (_activity->GetCountItemsInBoxItems() == 0) _boxItem->RemoveContainer(container);
  UpdateBoxItemContent(true, true);
}

// ---- The slots

void MergeActivityDialog::BuildSlots() {
  for (const Ref<ChainData>& chain : _activity->GetMergeActivitiesSettings()->GetChains()) CreateChain(chain);
  // The last slot has no next one to lead to.
  if (!_slotItems.empty()) _slotItems.back()->TrySetActiveTransitionObject(false);
  SceneObject& row = *_slotsScrollRect->Content();
  // The slots were only just added, so the row's width is not right until the layout has run.
  Layout::RebuildNow(row);
  // The bar gets the width of the row and keeps its own height, so a position along the row can
  // serve as the end of its filling.
  _slotsProgress->Node().SetSize({row.Size().x, _slotsProgress->Node().Size().y});
}

void MergeActivityDialog::CreateChain(Ref<ChainData> chain) {
  const auto slot = Assets::Instantiate<SlotItem>(_activity->GetSlotPath(*chain), _slotsScrollRect->Content());
  // A chain without a template is logged and left out. Indices into _slotItems can then differ
  // from chain ids, so take the chain from the slot itself.
  if (!slot) return shell::Log::Assert("not found {}_slot", chain->targetItem->GetItemName());
  slot->Init(this, chain);
  _slotItems.push_back(slot);
}

void MergeActivityDialog::OnAddCreatedItem(bool smoothly) {
  UpdateProgressSlots(smoothly);
  UpdateTreasureButtonCounter(smoothly);
  UpdateSlots(smoothly);
}

void MergeActivityDialog::UpdateSlots(bool smoothly) {
  // Goes through all slots, not just the new one, so the same code serves the first fill and later
  // changes.
  for (const Ref<SlotItem>& slot : _slotItems) {
    const bool isCreated = _activity->IsTargetCreated(*slot->ChainData());
    isCreated ? slot->OnContainsCreatedItem(smoothly) : slot->OnNotContainsCreatedItem(smoothly);
  }
}

// Last by place in the row, not by time: with the first and fourth targets created it gives the
// fourth, even if the second and third are missing. Null when no target has been created.
Ref<SlotItem> MergeActivityDialog::GetLastAvailableSlot() const {
  Ref<SlotItem> last;
  for (const Ref<SlotItem>& slot : _slotItems) {
    if (_activity->IsTargetCreated(*slot->ChainData())) last = slot;
  }
  return last;
}

void MergeActivityDialog::UpdateProgressSlots(bool smoothly) {
  const Ref<SlotItem> slot = GetLastAvailableSlot();
  // The slot's marker is turned from world space into the row's own, in which the bar is measured.
  // Without a created target the filling ends at 0, and the row does not scroll.
  const float x = slot ? _slotsScrollRect->Content()->ToLocal(slot->DummyForProgress()->WorldPosition()).x : 0;
  _slotsProgress->SetPositionXFilling(x, smoothly, kProgressTime, 0, {}, Ease::OutExpo);
  if (!slot) return;
  // Two items created in quick succession would otherwise have two scrolls pulling at the same
  // row.
  _scrollLtd.Cancel();
  if (smoothly) {
    _scrollLtd = shell::ScrollRectExtensions::ScrollToItem(_slotsScrollRect, slot->Node(), kScrollTime);
  } else {
    shell::ScrollRectExtensions::FocusOnItem(_slotsScrollRect, slot->Node());
  }
}

void MergeActivityDialog::UpdateTreasureButtonCounter(bool smoothly) {
  if (_treasureButtonCounter) _treasureButtonCounter->SetCount(_activity->GetCountAvailableTreasuryRewards(), smoothly);
}

// ---- Buttons

bool MergeActivityDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // Clicks are refused while another dialog is open or a transition runs, and also when the base
  // class turns them down.
  if (!selectedObj || IsBusy() || !ClosableDialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _aboutButton)) OpenAboutDialog();
  if (IsPressed(selectedObj, _playButton)) Hide(true);
  if (IsPressed(selectedObj, _stickersButton->Button())) OpenStickersDialog();
  if (IsPressed(selectedObj, _treasuryButton)) OpenTreasuryDialog();
  return true;
}

// Only this way out uses up the last look.
void MergeActivityDialog::OnClickCloseButton() {
  Dialog::OnClickCloseButton();  // NOLINT(bugprone-parent-virtual-call): the look is used up before the dialog leaves
  if (_activity->GetLastChance() == MergeActivity::kLastChanceOwed) {
    // As the time is up by now, this also finishes the activity through TryFinished, before Hide
    // saves.
    _activity->SetLastChance(MergeActivity::kLastChanceUsed);
  }
  Hide(true);
}

void MergeActivityDialog::ShowOnTop(ui::Dialog& dialog) {
  // A layer of its own puts the dialog in front of this one, whose slots, controls and header draw
  // above its base order.
  dialog.SetSortingLayerAndOrder("OverDialogs", kOnTopOrder);
  dialog.Show(0);
}

// Unlike the treasury and the stickers, this opens over the activity's dialog, which stays where
// it is.
void MergeActivityDialog::OpenAboutDialog() {
  const Ref<ui::Dialog> about = Dialogs().CreateDialog(_activity->GetVariant().aboutDialog);
  if (!about) return;
  about->Init();
  ShowOnTop(*about);
}

void MergeActivityDialog::OpenTreasuryDialog() {
  // Requested with a delay, which gives this dialog time to leave the screen first.
  Dialogs().Open<TreasuryDialog>(TypeDialog::Treasury, kNextDialogDelay, Ref<MergeActivityDialog>(this), _activity);
  Hide(true);
}

void MergeActivityDialog::OpenStickersDialog() {
  Dialogs().OpenDialog(_activity->GetVariant().stickersDialog, kNextDialogDelay);
  Hide(true);
}

bool MergeActivityDialog::Hide(bool needRemove) {
  // A transition removes the dialog itself, once the items are in the box.
  if (_transitionNow) return false;
  // Goes through the controller for the activity's state; the board's own items are saved by the
  // next line.
  MergeActivitiesController::Instance()->Save(true);
  _eventGameField->Save();
  if (_needBlinkIcon) {
    // The strip may have no icon for this activity, in which case nothing blinks.
    if (const auto button = Strip().MergeActivitiesController()->GetItem(_activity)) button->PlayBlink(kBlinkDelay);
  }
  return ClosableDialog::Hide(needRemove);
}

}  // namespace game::events
