/*
 * Plays the single steps of the tutorial by pointing the hand at a button, a board item or a pair
 * to drag. Most steps first ask Begin with their step name and stop when it refuses; those that
 * may run late or begin no step ask WillBeHide instead. The targets come from the caller or are
 * looked up on the castle, the board, the order strip and the open dialogs when the step is
 * played. Where a click ends a step, Closing or PassingAndClosing goes along as its completion.
 * The hints towards an order share kCompletingTask, and some keep their target in the fields
 * ending in ForCompleteTasks.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/generators/spawner.h"
#include "game/castle/builders/builder_object.h"
#include "game/castle/builders/drag_object.h"
#include "game/castle/builders/drag_target.h"
#include "game/castle/interface/main_screen_interface.h"
#include "game/castle/interface/stickers_button.h"
#include "game/castle/locations/location_object.h"
#include "game/castle/locations/locations_controller.h"
#include "game/hud/daily_tasks/daily_tasks_dialog.h"
#include "game/hud/daily_tasks/daily_tasks_item.h"
#include "game/hud/energy_panel.h"
#include "game/hud/game_screen_interface.h"
#include "game/hud/storage/storage_dialog.h"
#include "game/hud/storage/storage_item.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/box/box_item.h"
#include "game/orders/strip/build_controller.h"
#include "game/orders/strip/build_item.h"
#include "game/orders/strip/daily_tasks_controller.h"
#include "game/orders/strip/daily_tasks_item.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/views/task_item.h"
#include "game/shell/log.h"
#include "game/shell/screens/main_screen.h"
#include "game/side_events/stickers/sticker_item.h"
#include "game/side_events/stickers/stickers_dialog.h"
#include "game/tutorial/situation.h"
#include "game/tutorial/steps.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::tutorial {

namespace {

using ui::TypeDialog;

// From the build prompt's left end, where its picture stands, for the prompt widens to the right for its message.
constexpr Vec2 kBuildPromptShift{100, 0};
// An order of its own for the hand, unlike kOrderAboveButton, which is added to the order of the
// button's canvas.
constexpr int kOrderAboveAlbum = 999;
constexpr int kOrderAboveButton = 50;

// None when the view is gone.
template <class View>
Ref<Button> ButtonOf(Ref<View> view) {
  return view ? view->Button() : nullptr;
}

// The dialog may not be open, so each caller tests the result before using it.
template <class T>
Ref<T> FindDialog(TypeDialog type) {
  return Dialogs().SearchDialogByType(type).As<T>();
}

// Without a box item on the strip this gives no button, but the strip and its box controller have
// to exist.
Ref<Button> BoxButton() {
  return ButtonOf(Strip().BoxController()->BoxItem());
}

// Nothing is checked on the way, so the board screen must already have its interface with the
// storage button.
Ref<Button> StorageButton() {
  return board::BoardScreen().GameScreenInterface->OpenStorageButton()->Button();
}

}  // namespace

// ---- The first steps

void TutorialDialog::PlayStep_1() {
  // TutorialName is read for the completion only after Begin has accepted the step.
  if (!Begin(Step::kFirstOpenGameBoard)) return;
  ActionClickByButton(CastleHud().OpenGameScreenButton()->Button(), kUpright, PassingAndClosing(TutorialName));
}

void TutorialDialog::PlayStep_2() {
  PlayMergeStep(Step::kMergeToolbox1, ItemName::kToolbox1);
}

void TutorialDialog::PlayStep_3() {
  PlayMergeStep(Step::kMergeToolbox2, ItemName::kToolbox2);
}

void TutorialDialog::PlayStep_4() {
  PlayMergeStep(Step::kMergeToolbox3, ItemName::kToolbox3);
}

void TutorialDialog::PlayStep_12() {
  PlayMergeStep(Step::kMergeBasket, ItemName::kBasket);
}

// Shared by the steps 2, 3, 4 and 12, which differ only in step name and item. DragPair gets no
// completion, so the end of a step that does show its pair is not decided here.
void TutorialDialog::PlayMergeStep(std::string_view step, std::string_view itemName) {
  if (!Begin(step)) return;
  // A missing pair has been reported.
  const Items pair = TutorialController::GetMergePair(board::MainBoard(), itemName);
  // Without a pair there is no merge to wait for, so the step is passed and closed at once.
  // PassingAndClosing only makes the action; the second parentheses run it.
  if (pair.empty()) return PassingAndClosing(TutorialName)();
  DragPair(pair);
}

void TutorialDialog::PlayStep_9() {
  if (Begin(Step::kTakeBasket)) ActionClickByButton(BoxButton(), kMirrored, PassingAndClosing(TutorialName));
}

void TutorialDialog::PlayStep_10() {
  if (!Begin(Step::kCollectedMaxCountStar)) return;
  ActionClickByButton(ButtonOf(Strip().BuildController()->BuildItem()), kMirrored, PassingAndClosing(TutorialName),
                      kBuildPromptShift);
}

// Has two stages: a click that opens the builder of the first object ready to be built, and then
// the drag in PlayStep_11_1.
void TutorialDialog::PlayStep_11() {
  if (!Begin(Step::kBuild)) return;
  const auto ready = Locations().GetLocationObjectsSettingsReadyForBuild();
  const Ref<castle::LocationObject> object = ready.empty() ? nullptr : Locations().GetLocationObject(ready.front());
  // Both an empty list and an object that is not found are reported here. The method goes on,
  // finds no builder and closes.
  if (!object) shell::Log::Assert();
  const Ref<castle::BuilderObject> builder = object ? object->BuilderObject() : nullptr;
  if (!builder) return Close();
  // An open builder needs no click, so the step goes straight to the drag.
  if (builder->IsOpen()) return PlayStep_11_1(builder);
  ActionClickByButton(builder->Button(), kMirrored, {this, [=, this] { PlayStep_11_1(builder); }});
}

void TutorialDialog::PlayStep_11_1(Ref<castle::BuilderObject> builder) {
  // This may run from the click long after the step began, when the dialog is already on its way
  // out.
  if (WillBeHide()) return;
  // The closing of the builder ends the step, not the drag itself, for which no completion is
  // given.
  builder->OnClose.Add(Closing());
  // ActionDragObject takes no side as the click actions do, so it is set on the hand itself
  // beforehand.
  GetTutorialHand()->SetScaleY(kMirrored);
  // Their holders, which stay where they are while the player drags.
  ActionDragObject(builder->DragObject()->Node().Parent()->Parent(), builder->DragTarget()->Node().Parent());
}

// Points at the same button as the first step but under its own step name, so the two are begun
// and passed separately.
void TutorialDialog::ClickPlayToButtonTutorial() {
  if (!Begin(Step::kClickOnPlayButton)) return;
  ActionClickByButton(CastleHud().OpenGameScreenButton()->Button(), kUpright, PassingAndClosing(TutorialName));
}

// No completion is given, so what follows the click is left to ActionClickByButton.
void TutorialDialog::StickerTutorial_1() {
  if (Begin(Step::kTakeFirstSticker)) ActionClickByButton(CastleHud().StickersButton()->Button(), kUpright);
}

void TutorialDialog::StickerTutorial_2() {
  if (!Begin(Step::kTakeFirstSticker2)) return;
  const auto album = FindDialog<side_events::StickersDialog>(TypeDialog::Stickers);
  if (!album) return Close();
  // The step can end in two ways, by this event of the album or by the click on the sticker below.
  album->OnStarHide.Add(Closing());
  // Runs as the callback of the focus change, so it looks for the sticker at that time and not
  // when the step begins. The dialog may be hiding by then, hence the first check.
  const auto point = [=, this] {
    if (WillBeHide()) return;
    if (const Ref<Button> sticker = ButtonOf(album->GetFirstAvailableToTakeStickers())) {
      ActionClickByButton(sticker, kMirrored, Closing());
      GetTutorialHand()->SetSortingOrder(kOrderAboveAlbum);
    } else {
      // With no sticker to point at, the album is unlocked before the step closes, so that the
      // player is not left in a locked one.
      album->Unlock();
      shell::Log::Assert();
      Close();
    }
  };
  album->UpdateFocusToGroup(true, true, {this, point});
}

// ---- Towards an order

void TutorialDialog::CompleteTask() {
  if (!Begin(Step::kCompletingTask)) return;
  // The first order takes precedence. When there is none, the order already kept in the field
  // stays the target.
  if (const Ref<orders::TaskItem> first = Situation::FirstOrder()) TaskItemForCompleteTasks = first;
  if (!TaskItemForCompleteTasks) return;
  const Ref<Button> button = ButtonOf(TaskItemForCompleteTasks->CompleteButton());
  if (!button) return shell::Log::Assert();
  ActionClickByButton(button, kMirrored);
}

// The spawner is kept before ClickByItem asks Begin, so it stays in the field even if Begin
// refuses. MergeItems keeps its pair only after Begin has agreed.
void TutorialDialog::Spawn(Ref<board::Spawner> spawner) {
  if (WillBeHide()) return;
  SpawnerForCompleteTasks = spawner;
  ClickByItem(spawner, Step::kCompletingTask);
}

// Unlike Spawn, this leaves no trace of the item in the fields.
void TutorialDialog::Transition(Ref<board::Item> item) {
  ClickByItem(item, Step::kCompletingTask);
}

void TutorialDialog::MergeItems(const Items& pair) {
  if (!Begin(Step::kCompletingTask)) return;
  ItemsForCompleteTasks = pair;
  DragPair(pair);
}

// Uses the same button as PlayStep_9 but only closes. kCompletingTask is shared by several hints,
// and none of them passes it here.
void TutorialDialog::ClickOnBox() {
  if (Begin(Step::kCompletingTask)) ActionClickByButton(BoxButton(), kMirrored, Closing());
}

void TutorialDialog::ClickStorage() {
  if (Begin(Step::kCompletingTask)) ActionClickByButton(StorageButton(), kUpright, Closing());
}

void TutorialDialog::TakeItemInStorage(Ref<board::ItemSettings> settings) {
  if (!Begin(Step::kCompletingTask)) return;
  if (const auto storage = FindDialog<hud::StorageDialog>(TypeDialog::Storage)) {
    // The storage may hold nothing for these settings; ButtonOf then turns the missing item into
    // no button.
    ActionClickByButton(ButtonOf(storage->GetItem(settings)), kMirrored, Closing());
  }
}

// ---- The board's features

void TutorialDialog::EnergyX2() {
  if (!Begin(Step::kEnergyX2)) return;
  const Ref<hud::EnergyPanel> panel = board::BoardScreen().GameScreenInterface->EnergyPanel();
  // The panel and its switch are used unchecked, so the board's interface has to be up before this
  // step is played.
  ActionClickByButton(panel->SwitchEnergyMultiplierButton()->Button(), kUpright, PassingAndClosing(TutorialName));
}

void TutorialDialog::StorageTutorial_1() {
  if (!Begin(Step::kStorage1)) return;
  const Ref<board::Item> item = TutorialController::GetItemForStorageTutorial();
  if (!item) return shell::Log::Assert();
  // The storage button is the place to drop the item here, and the thing to click in the next
  // step.
  ActionDragObject(item, StorageButton());
}

void TutorialDialog::StorageTutorial_2() {
  // Only closes. kStorage2 is passed by StorageTutorial_3, so opening the storage alone does not
  // count as having learned it.
  if (Begin(Step::kStorage2)) ActionClickByButton(StorageButton(), kUpright, Closing());
}

void TutorialDialog::StorageTutorial_3() {
  if (!Begin(Step::kStorage3)) return;
  const auto storage = FindDialog<hud::StorageDialog>(TypeDialog::Storage);
  if (!storage) return;
  // Taking an item back out is what the second step set out to teach.
  const Action finish = PassingAndClosing(Step::kStorage2);
  const Ref<Button> first = ButtonOf(storage->GetFirstItem());
  // An empty storage offers nothing to click, so kStorage2 is passed right away.
  if (!first) return finish();
  ActionClickByButton(first, kMirrored, finish);
}

// Does not call Begin, and therefore names its step in the completion instead of relying on
// TutorialName.
void TutorialDialog::DailyTask_1() {
  if (WillBeHide()) return;
  const Ref<Button> button = ButtonOf(Strip().DailyTasksController()->DailyTasksItem());
  // The report does not end the method: the action below is still called, with no button.
  if (!button) shell::Log::Assert();
  ActionClickByButton(button, kUpright, PassingAndClosing(Step::kDailyTask1));
}

void TutorialDialog::DailyTask_2() {
  if (WillBeHide()) return;
  const auto dialog = FindDialog<hud::DailyTasksDialog>(TypeDialog::DailyTasks);
  if (!dialog) shell::Log::Assert();
  // The dialog is tested again because the code goes on after the report.
  ActionClickByButton(dialog ? ButtonOf(dialog->GetFirstDailTaskItem()) : nullptr, kUpright,
                      PassingAndClosing(Step::kDailyTask2));
}

// From here to TakeItemInAnvil the caller chooses the target, and no completion is given, so these
// methods do not pass or close their step themselves.
void TutorialDialog::TransitionToLampButterfly(Ref<board::Item> chip) {
  if (Begin(Step::kTransitionToLampButterfly)) ActionClickItem(chip, kMirrored);
}

void TutorialDialog::TransitionToServingdishes(Ref<board::Item> chip) {
  if (Begin(Step::kTransitionToServingdishes)) ActionClickItem(chip, kMirrored);
}

void TutorialDialog::MergeAnvilParts(const Items& pair) {
  if (Begin(Step::kMergeAnvilParts)) DragPair(pair);
}

void TutorialDialog::UseAnvil(const Items& pair) {
  if (Begin(Step::kUseAnvil)) DragPair(pair);
}

void TutorialDialog::TakeItemInAnvil(Ref<board::Item> factory) {
  if (Begin(Step::kTakeItemInAnvil)) ActionClickItem(factory, kMirrored);
}

// ---- Timed events

void TutorialDialog::TransitionCasketToMainGameField(Ref<board::Item> casket) {
  if (Begin(Step::kTransitionCasket)) ActionDoubleClickItem(casket, kUpright);
}

void TutorialDialog::BoxItemsSummerHarvestDialogTutorial(Ref<Button> button) {
  if (!Begin(Step::kHarvestBox)) return;
  ActionClickByButton(button, kUpright, PassingAndClosing(TutorialName));
  // The hand goes on the layer of the button's canvas, 50 above it: over a canvas of order 200 it
  // gets 250. Without a button or a canvas it keeps its sorting.
  if (const Ref<Canvas> canvas = button ? button->Node().Get<Canvas>() : nullptr) {
    GetTutorialHand()->SetupSortingLayerAndOrder(canvas->Layer(), canvas->Order() + kOrderAboveButton);
  }
}

void TutorialDialog::MergeSummerHarvestDialogTutorial(const Items& pair) {
  if (Begin(Step::kHarvestMerge)) DragPair(pair);
}

// For callers that bring their own step name. The side of the hand is worked out from the item
// rather than fixed.
void TutorialDialog::DoubleClickByItem(Ref<board::Item> item, const std::string& name) {
  if (Begin(name)) ActionDoubleClickItem(item, SideFor(item));
}

// Spawn and Transition come through here too, so a change to it also affects the hints towards an
// order.
void TutorialDialog::ClickByItem(Ref<board::Item> item, const std::string& name) {
  if (Begin(name)) ActionClickItem(item, SideFor(item));
}

void TutorialDialog::ClickByButton(Ref<Button> button, const std::string& name, Action onComplete) {
  if (!Begin(name)) return;
  // The caller's action runs first and the closing after it. The closing is made now and kept in
  // the lambda, which therefore needs no pointer to this dialog.
  ActionClickByButton(button, SideFor(button), Unowned([onComplete, close = Closing()] {
                        onComplete();
                        close();
                      }));
}

}  // namespace game::tutorial
