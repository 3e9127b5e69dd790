/*
 * Runs the player's own board on top of GameField: it loads and saves the board, forwards its
 * events, and adds the storage button and the bubbles to dragging and hit tests. Init subscribes
 * the forwarding handlers once the base board is set up. A dropped item is tried on the storage
 * button first and goes to the base class only if the button did not take it. Saving goes through
 * the screen, which calls back PrepareForSave to put the items into the profile; that has an
 * effect only after a successful load.
 */
#include "game/board/generators/main_game_field.h"

#include "engine/core/class_registry.h"
#include "game/board/generators/bubble_item.h"
#include "game/board/generators/factory.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/spawner.h"
#include "game/board/generators/storage_controller.h"
#include "game/board/settings/factory_settings.h"
#include "game/board/settings/game_field_settings.h"
#include "game/hud/game_screen_interface.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/tournaments/tournaments_controller.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/common/storage_confirmation_dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::board {
namespace {

constexpr std::string_view kStartingBoard = "Scene/Screens/Game/GameField/StartingBoardSettings";
constexpr int kTextStorageIsFilled = 43;
constexpr int kTextSpawnerNotFound = 602;
constexpr float kStorageButtonReach = 100;
constexpr float kFlightToBoxTime = 1;

tutorial::TutorialController& Tutorial() {
  return App().TutorialController();
}

// The player would miss it, as the orders go on asking for what it makes.
bool IsWorkingProducer(Ref<Item> item) {
  // A spawner counts by whether it is active, a factory by whether it has recipes at all, even
  // when it is idle. Any other item gives false.
  if (const Ref<Spawner> spawner = item.As<Spawner>()) return spawner->IsActive();
  const Ref<Factory> factory = item.As<Factory>();
  return factory && factory->FactorySettings()->GetCountRecipes() > 0;
}

}  // namespace

REGISTER_CLASS(MainGameField);

void MainGameField::Describe(Fields<MainGameField>& fields) {
  fields.Base<GameField>();
}

void MainGameField::Init() {
  GameField::Init();
  ReportEvents();
  // The orders are set up after the board.
  const auto ageItemsWithOrders = [this] {
    Strip().TasksController()->OnCreateNewTask.Add({this, &MainGameField::IncrementItemsLiveTime});
  };
  App().DeferExecution(1, {this, ageItemsWithOrders});
  // Set last, as the screen's count of generator parts is skipped until the board is initialized.
  _wasInitialize = true;
}

void MainGameField::InitLayers() {
  _restingLayer = {"Field", 100};
  _movingLayer = {"OverField", 100};
  _bubbleLayer = {"Dialogs", -100};
}

void MainGameField::ReportEvents() {
  OnCreateItem.Add([](Ref<ItemSettings>) { Tutorial().OnCreateItem(); });
  OnForgetItem.Add([](Ref<ItemSettings>) { Tutorial().OnForgetItem(); });
  OnStartMerge.Add([](Ref<Item> a, Ref<Item> b) {
    Tutorial().OnStartMerge(a->GetName(), b->GetName());
    Player().GetMainGameField().IncrementCountMergeActions();
  });
  OnSpawnItem.Add([](Ref<Item> item) { Tutorial().OnSpawnItem(item->ItemSettings()->GetItemName()); });
  OnTransitionItem.Add([](Ref<Item> item) { Tutorial().OnTransitionItem(item->ItemSettings()->GetItemName()); });
  OnAddItemInBox.Add({this, &MainGameField::PutInBox});
  OnSellItem.Add([](int stars) {
    Player().IncrementCountStar(stars, true);
    tournaments::TournamentsController::Instance()->OnSellItem(stars);
  });
  OnStartDragItem.Add([] { Tutorial().OnStartDragItem(); });
  OnEndDragItem.Add([] { Tutorial().OnEndDragItem(); });
}

void MainGameField::LoadGameField() {
  profile::GameFields::MainGameField& saved = Player().GetMainGameField();
  if (saved.GetWasGenerated()) {
    BuildGameField(saved.GetGameFieldData());
    // Only a saved board is aged by the time since the last save; a newly generated one has no
    // past to catch up on.
    UpdateAfterLoad();
  } else {
    const Ref<GameFieldSettings> layout = Assets::Load<GameFieldSettings>(kStartingBoard);
    // Without the layout the board is not marked as generated, and the flags at the end are not
    // set, so no empty board gets saved in its place.
    if (!layout) return;
    saved.SetWasGenerated(true);
    BuildGameField(layout->GetItemsData());
  }
  // Set only once the items are built: PrepareForSave waits for the first flag and AvailableSave
  // reports the second, so a half-built board does not replace a saved one.
  _wasLoadedGameField = true;
  _availablePrepareSave = true;
}

void MainGameField::UpdateAfterLoad() {
  for (const Ref<Item>& item : GetAllItems()) item->UpdateTimeAfterLoad(Player().TimeFromLastSave());
}

void MainGameField::PrepareForSave() {
  if (_wasLoadedGameField) Player().GetMainGameField().SetGameFieldData(SerializeItems());
}

void MainGameField::Save() {
  // Goes through the screen, which gathers the storage, the bubbles and the events along with the
  // board, so that they are saved in step.
  BoardScreen().Save(true);
}

bool MainGameField::CheckIsNewItem(Ref<Item> item) {
  return Player().GetMainGameField().TryAddCreatedItem(item->ItemSettings()->GetHash());
}

void MainGameField::OnMoveCompleteItem() {
  Strip().TasksController()->UpdateCompletedAndSortingTaskItems(true);
}

void MainGameField::OnSpawnerDefrost() {
  Tutorial().OnSpawnerDefrost();
}

void MainGameField::PutInBox(Ref<Item> item) {
  Strip().BoxController()->AddItem(item);
  Strip().BoxController()->AttachItem(item, true, kFlightToBoxTime);
}

// The stored ones come out first, so that they leave with those on the board; any that find no room stay stored.
void MainGameField::TryRemoveAdditionalItemsForBattlePass() {
  BoardScreen().StorageController()->TryRemoveItems(TypeItem::BattlepassFieldItem);
  GameField::TryRemoveAdditionalItemsForBattlePass();
}

void MainGameField::EndDragItem(Ref<Item> item) {
  if (!TryPutInStorage(item)) GameField::EndDragItem(item);
}

// True means that the drop has been dealt with here, even if the item was not stored; false leaves
// it to the base class.
bool MainGameField::TryPutInStorage(Ref<Item> item) {
  const SceneObject& scene = App().MainScene()->Node();
  const Vec2 button = BoardScreen().GameScreenInterface->OpenStorageButton()->Node().WorldPosition();
  // Both positions are brought into the scene's own space, so the reach does not depend on the
  // scene's scale. A distance of 99 is a hit, 100 is not.
  if (Distance(scene.ToLocal(item->GetGlobalPosition()), scene.ToLocal(button)) >= kStorageButtonReach) return false;
  if (!BoardScreen().IsStorageAvailable()) {
    CreateNotAccessibleBubble();
    return false;
  }

  if (!BoardScreen().StorageController()->CheckFreePlace()) {
    CreateStorageIsFilledBubble();
    ReturnToCell(item);
  } else if (!IsWorkingProducer(item) || !TryAskToPutInStorage(item)) {
    // Ordinary items come here directly. A working producer does so only if the question could not
    // be asked, for example while another dialog is open; otherwise the player's answer decides
    // later.
    PutInStorage(item);
  }
  // The base class does not see this drop, so the end of the drag is announced here, even while
  // the confirmation is still open.
  InvokeOnEndDragItem();
  return true;
}

// Tells whether the dialog opened, not what the player answered.
bool MainGameField::TryAskToPutInStorage(Ref<Item> item) {
  if (Dialogs().IsAnyDialogOpen()) return false;
  const Action confirm{item, [this, item] { PutInStorage(item); }};
  const Action reject{item, [this, item] { ReturnToCell(item); }};
  return static_cast<bool>(
      Dialogs().Open<ui::StorageConfirmationDialog>(ui::TypeDialog::StorageConfirmation, 0, confirm, reject));
}

void MainGameField::PutInStorage(Ref<Item> item) {
  // The item leaves the board before it joins the storage, so that the two do not hold it at once.
  RemoveItem(item, true);
  BoardScreen().StorageController()->AddItem(item);
}

void MainGameField::ReturnToCell(Ref<Item> item) {
  MoveItemToCell(item, item->GetCell());
}

void MainGameField::BlinkItemsInStorage() {
  for (const Ref<Item>& item : GetAllItems()) {
    if (item->GetMarker() != StorageController::kMarker) continue;
    // Cleared so that the item blinks only once after it has left the storage.
    item->SetMarker({});
    item->BlinkInStorage();
  }
}

void MainGameField::CreateStorageIsFilledBubble() {
  CreateSimpleBubble(_overGameFieldLayer, kZero, kTextStorageIsFilled);
}

void MainGameField::CreateNotFoundSpawnerBubble() {
  CreateSimpleBubble(_overGameFieldLayer, kZero, kTextSpawnerNotFound);
}

void MainGameField::AddBubble(Ref<BubbleItem> bubble) {
  _bubbleItems.push_back(bubble);
  bubble->Node().SetParent(_overGameFieldLayer);
  // Set after the new parent, so that the scale is 1 relative to that layer.
  bubble->Node().SetLocalScale(1);
}

void MainGameField::RemoveBubble(Ref<BubbleItem> bubble) {
  std::erase(_bubbleItems, bubble);
}

Ref<BubbleItem> MainGameField::GetBubbleAt(Vec2 worldPosition) const {
  for (const Ref<BubbleItem>& bubble : _bubbleItems) {
    // Where bubbles overlap, the one added first is hit.
    if (bubble->Contains(worldPosition)) return bubble;
  }
  return nullptr;
}

Ref<SceneObject> MainGameField::GetItemObjectByPosition(Vec2 worldPosition) const {
  if (const Ref<BubbleItem> bubble = GetBubbleAt(worldPosition)) return bubble->Node();
  return GameField::GetItemObjectByPosition(worldPosition);
}

Ref<IDraggedItem> MainGameField::GetNearestDraggedItem(Vec2 worldPosition) const {
  if (const Ref<BubbleItem> bubble = GetBubbleAt(worldPosition)) return bubble;
  return GameField::GetNearestDraggedItem(worldPosition);
}

}  // namespace game::board
