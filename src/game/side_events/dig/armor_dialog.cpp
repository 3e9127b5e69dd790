/*
 * Shows the current board of the dig with its slots, stage rewards, moves, time and progress, and
 * handles its buttons. `Init` builds everything from the activity and subscribes last; from then
 * on, changes of moves, pieces, last look and offers refresh only the widgets they touch. The
 * remaining time is read anew on each tick. Leaving goes through `Hide`, which saves the board,
 * and the close button also uses up a last look that is owed.
 */
#include "game/side_events/dig/armor_dialog.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/layout/layout.h"
#include "game/events/strip/armor_activities_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/side_events/dig/armor_activities_controller.h"
#include "game/side_events/dig/armor_game_field.h"
#include "game/side_events/dig/armor_items_container.h"
#include "game/side_events/dig/armor_slot_items_container.h"
#include "game/side_events/dig/armor_stage_reward_item.h"
#include "game/store/offers/offers.h"
#include "game/store/store_dialog.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/effects/fade.h"
#include "game/ui/widgets/progress/progress_filled_rounded.h"
#include "game/ui/widgets/timers/activity_timer.h"

namespace game::side_events {
namespace {

using ui::TypeDialog;

constexpr float SpaceBetweenSlotAndGameField = 80;
// For the count of moves, which hangs under the board.
constexpr float AdditionalGameFieldBottomHeight = 103;
constexpr float kFadeIntensity = 0.5f;
constexpr float kFadeTime = 0.5f;
constexpr float kProgressTime = 0.4f;
constexpr int kAboutDialogOrder = 999;

// Checked before either popup is opened, so the rules and the store don't come up over each other.
bool IsDigPopupDialogOpened() {
  return Dialogs().IsHaveDialog(TypeDialog::DigAbout) || Dialogs().IsHaveDialog(TypeDialog::Store);
}

void SetShown(ui::AnimatedButton& button, bool isShown, bool smoothly) {
  // The button animates only when its state changes, so repeated updates don't start it again.
  if (button.IsShown() != isShown) isShown ? button.ShowScale(smoothly) : button.HideScale(smoothly);
}

}  // namespace

REGISTER_CLASS(ArmorDialog);

void ArmorDialog::Describe(Fields<ArmorDialog>& fields) {
  fields.Base<ClosableDialog>();
  fields.Required("_fade", &ArmorDialog::_fade);
  fields.Required("_background", &ArmorDialog::_background);
  fields.Required("_gameFieldContainer", &ArmorDialog::_gameFieldContainer);
  fields.Required("_rewardsContainer", &ArmorDialog::_rewardsContainer);
  fields.Required("_aboutButton", &ArmorDialog::_aboutButton);
  fields.Required("_playButton", &ArmorDialog::_playButton);
  fields.Required("_offerButton", &ArmorDialog::_offerButton);
  fields.Required("_activityTimer", &ArmorDialog::_activityTimer);
  fields.Required("_moveCountText", &ArmorDialog::_moveCountText);
  fields.Required("_currentBoardId", &ArmorDialog::_currentBoardId);
  fields.Required("_progress", &ArmorDialog::_progress);
  fields.Required("_armorSlotItemsContainer", &ArmorDialog::_armorSlotItemsContainer);
  fields.Required("_armorGameField", &ArmorDialog::_armorGameField);
  fields.Required("_armorItemsContainer", &ArmorDialog::_armorItemsContainer);
  fields.Required("_armorStageRewardItemPrefab", &ArmorDialog::_armorStageRewardItemPrefab);
  fields.Required("_armorStageMainRewardItem", &ArmorDialog::_armorStageMainRewardItem);
}

// ---- Opening

void ArmorDialog::Init(bool needBlink) {
  _activity = ArmorActivitiesController::Instance()->Dig();
  _needBlinkIcon = needBlink;
  _fade->Init();
  ListenTo(_aboutButton, _playButton, _offerButton);

  // Sets the size of the board's container, which `OnChangeCanvasSize` needs below to place the
  // board and the slots.
  InitGameField();
  _armorSlotItemsContainer->Init(*_activity);
  InitStageRewards();
  // Boards count from 0 in the activity and from 1 on the screen.
  _currentBoardId->SetText(std::to_string(_activity->GetBoardId() + 1));
  UpdateMoveCountText();
  UpdatePlayButton(false);
  UpdateOfferButton(false);
  UpdateFoundItemsProgress(false);
  UpdateLastChance();
  OnChangeCanvasSize();

  // Opening the dialog counts as having seen the dig begin. From now on, running out of time
  // leaves the player a last look.
  _activity->SetNeedOpenInfoDialog(false);
  Subscribe();
}

void ArmorDialog::InitGameField() {
  const Ref<ArmorBoardSettings> board = _activity->GetCurrentBoard();
  // The field gets its size before `Init`, its container then takes over that size, and the pieces
  // come last because they are laid out on the finished field.
  _armorGameField->ResizeBoard(board->GetWidthBoard(), board->GetHeightBoard());
  _armorGameField->SetArmorDialog(this);
  _armorGameField->Init();
  _armorGameField->OnReadyForInteraction();
  _gameFieldContainer->SetSize(_armorGameField->Node().Size());
  _armorItemsContainer->Init(*_armorGameField, _activity->GetArmorItems());
}

void ArmorDialog::InitStageRewards() {
  const auto& boards = _activity->GetArmorSettings()->GetBoards();
  for (const Ref<ArmorBoardSettings>& board : boards) {
    // Compares places in the list, not boards, so exactly the last entry gets the main item, which
    // is already part of the dialog. `board` has to stay a reference for this to work.
    const Ref<ArmorStageRewardItem> item = &board == &boards.back()
                                               ? _armorStageMainRewardItem
                                               : Instantiate(_armorStageRewardItemPrefab, _rewardsContainer);
    item->Init(this, board->GetRewards());
    // Set at the current board and kept for the rest of the loop. With the second of three boards
    // current, the first reward is left as `Init` made it, and the second and third are marked as
    // not taken.
    if (board == _activity->GetCurrentBoard()) _stageRewardItem = item;
    // From the current board on, nothing has been won yet.
    if (_stageRewardItem) item->SetNoTakenState(false);
  }
  Layout::RebuildNow(*_rewardsContainer);
}

void ArmorDialog::Subscribe() {
  // A change in the moves may also bring the play button in or out: it shows when the last move is
  // spent.
  _activity->OnChangeMoveCount.Add({this, [this] {
                                      UpdateMoveCountText();
                                      UpdatePlayButton(true);
                                      UpdateTutorial();
                                    }});
  _activity->OnChangeFoundItems.Add({this, [this] {
                                       UpdateFoundItemsProgress(true);
                                       UpdateTutorial();
                                     }});
  _activity->OnChangeLastChance.Add({this, &ArmorDialog::UpdateLastChance});
  Player().Offers().OnAddOffer.Add({this, [this] { UpdateOfferButton(true); }});
}

void ArmorDialog::OnShownComplete() {
  UpdateTutorial();
  // The fade begins only once the dialog has finished appearing.
  _fade->EnableFade(kFadeIntensity, kFadeTime);
}

// ---- What it shows

void ArmorDialog::Tick() {
  ClosableDialog::Tick();
  // Before `Init` there is no activity to read the time from.
  if (_activity) _activityTimer->SetTime(_activity->GetRemainingTime());
}

void ArmorDialog::UpdateMoveCountText() {
  _moveCountText->SetText(std::to_string(_activity->GetMoveCount()));
}

void ArmorDialog::UpdatePlayButton(bool smoothly) {
  // Offered when the moves have run out and there is still time to earn more; pressing it closes
  // the dialog.
  SetShown(*_playButton, _activity->GetMoveCount() <= 0 && _activity->GetRemainingTime() > 0, smoothly);
}

void ArmorDialog::UpdateOfferButton(bool smoothly) {
  SetShown(*_offerButton, Player().Offers().CheckContainsOfferInActiveByName(store::Offers::DigName), smoothly);
}

void ArmorDialog::UpdateLastChance() {
  // The button is otherwise refreshed only when the moves change, so time running out while the
  // dialog is open has to remove it here.
  if (_activity->GetLastChance() == ArmorActivity::kLastChanceOwed) _playButton->Node().SetActive(false);
}

void ArmorDialog::UpdateFoundItemsProgress(bool smoothly, Action onComplete) {
  // A completed board no longer moves the bar, but the callback still runs, so a caller waiting
  // for it goes on.
  if (_isBoardComplete) return onComplete();
  // At least 1, so that a board without pieces doesn't divide by 0.
  const auto pieces = static_cast<float>(std::max<size_t>(_activity->GetArmorItems().size(), 1));
  const float boardsDone =
      static_cast<float>(_activity->GetBoardId()) + static_cast<float>(_activity->GetCountFoundArmorItems()) / pieces;
  // Each board is an equal share of the bar, filled piece by piece. On the second of five boards
  // with 2 of 4 pieces found, it is (1 + 0.5) / 5 = 0.3.
  _progress->SetProgress(boardsDone / static_cast<float>(_activity->GetAllCountBoards()), smoothly, kProgressTime, 0,
                         std::move(onComplete), Ease::OutExpo);
}

void ArmorDialog::UpdateTutorial() {
  App().TutorialController().TryUpdateArmorDialogTutorial(this);
}

void ArmorDialog::OnChangeCanvasSize() {
  // Runs at the end of `Init` as well as on a change of size, so it may rely only on what is built
  // by then.
  CoverScene(_fade->Node());
  UpdateBackgroundSize();
  UpdateContainers();
}

void ArmorDialog::UpdateBackgroundSize() {
  const Vec2 ratio = _root->Size() / _background->Size();
  // The larger ratio covers the root in both directions, and the picture never shrinks below its
  // own size. A root of 1200x2000 over a picture of 1000x2000 gives 1.2.
  _background->SetLocalScale(std::max({ratio.x, ratio.y, 1.0f}));
}

// The slots, the board and the count under it are centred together.
void ArmorDialog::UpdateContainers() {
  SceneObject& slots = _armorSlotItemsContainer->Node();
  const float boardHeight = _gameFieldContainer->Size().y + AdditionalGameFieldBottomHeight;
  // With slots 200 high and a board of 600, the total is 200 + 80 + 600 + 103 = 983. The slots go
  // to (703 + 80) / 2 = 391.5 and the board to (103 - 200 - 80) / 2 = -88.5, so the group reaches
  // from 491.5 down to -491.5 when both are placed by their centres.
  slots.SetAnchoredPosition({0, (boardHeight + SpaceBetweenSlotAndGameField) / 2});
  _gameFieldContainer->SetAnchoredPosition(
      {0, (AdditionalGameFieldBottomHeight - slots.Size().y - SpaceBetweenSlotAndGameField) / 2});
}

// ---- Buttons

bool ArmorDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // Clicks are refused while the state is being updated, once the board is complete, and under any
  // open dialog but the tutorial, which has to let the player press things here.
  if (_updateStateNow || _isBoardComplete || Dialogs().IsHaveDialogExcept({Type(), TypeDialog::Tutorial})) return false;
  if (!ClosableDialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _aboutButton)) OpenAboutDialog(0);
  if (IsPressed(selectedObj, _playButton)) Hide(true);
  if (IsPressed(selectedObj, _offerButton)) OpenOfferDialog(0);
  return true;
}

void ArmorDialog::OpenAboutDialog(float delay) {
  if (IsDigPopupDialogOpened()) return;
  const Ref<Dialog> about = Dialogs().Open<Dialog>(TypeDialog::DigAbout, delay);
  // Lifts the rules above the dig, which stays open beneath them.
  if (about) about->SetSortingLayerAndOrder("OverDialogs", kAboutDialogOrder);
}

void ArmorDialog::OpenOfferDialog(float delay) {
  if (IsDigPopupDialogOpened()) return;
  // Created and shown in separate steps, so that the store is already turned to the dig's offer
  // when it appears.
  const auto store = Dialogs().CreateDialog(TypeDialog::Store).As<store::StoreDialog>();
  if (!store) return;
  store->LockFocusOnLastOpenOffer = true;
  store->Init();
  store->SetPlaceFromWhichOpened("dig");
  store->FocusOnOffer(store::Offers::DigName);
  // The dig closes too when the store raises this.
  store->OnStarShow.Add({this, [this] { Hide(true); }});
  store->Show(delay);
}

void ArmorDialog::OnClickCloseButton() {
  Dialog::OnClickCloseButton();  // NOLINT(bugprone-parent-virtual-call): the look is used up before the dialog leaves
  if (_activity->GetLastChance() == ArmorActivity::kLastChanceOwed) {
    // Finishes the activity at once, so it is no longer active when `Hide` runs. The play button,
    // the other way out, is gone while the look is owed.
    _activity->SetLastChance(ArmorActivity::kLastChanceUsed);
  }
  Hide(true);
}

bool ArmorDialog::Hide(bool needRemove) {
  App().TutorialController().HideArmorDialogTutorial();
  _fade->DisableFade(kFadeTime);
  // Writes the board back while the field is still there, whichever way the dialog is left.
  _armorGameField->Save();
  if (_needBlinkIcon) Strip().ArmorActivitiesController()->BlinkDigItem();
  return ClosableDialog::Hide(needRemove);
}

}  // namespace game::side_events
