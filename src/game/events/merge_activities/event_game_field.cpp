/*
 * Runs the board of whichever merge activity its field type names, loading the items from the
 * activity and storing them back there. Items leave it by two ways: into the activity's own box,
 * or into the box of the main board. In both the data is handed over before the picture flies, so
 * the animation carries nothing that could be lost. Saving is refused until a load has finished.
 */
#include "game/events/merge_activities/event_game_field.h"

#include "engine/core/class_registry.h"
#include "game/board/settings/game_field_settings.h"
#include "game/events/merge_activities/box_item.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/events/merge_activities/merge_activity_dialog.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/box/box_item.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/tutorial/event_board_hooks.h"
#include "game/tutorial/tutorial_controller.h"

namespace game::events {
namespace {

using board::Item;

constexpr float kFlightToBoxTime = 1;
constexpr float kVanishTime = 0.6f;

}  // namespace

REGISTER_CLASS(EventGameField);

void EventGameField::Init() {
  _activity = GetCurrentMergeActivity();
  // Without an activity the base is not set up either, and Save does nothing.
  if (!_activity) return;
  _boardEdition = _activity->GetBoardEdition();

  tutorial::WatchEventBoard(*this);
  // Subscribed before the base Init, so that an item created during it is marked too.
  OnCreateItemObject.Add({this, &EventGameField::MarkForMainGameField});
  OnAddItemInBox.Add({this, &EventGameField::PutInBox});
  App()._OnApplicationFocus.Add({this, [this](bool hasFocus) {
                                   // An app in the background can be ended without WhenDestroyed
                                   // being reached.
                                   if (!hasFocus) Save();
                                 }});
  GameField::Init();
}

void EventGameField::WhenDestroyed() {
  Save();
}

Ref<MergeActivity> EventGameField::GetCurrentMergeActivity() const {
  const Ref<MergeActivitiesController> activities = MergeActivitiesController::Instance();
  switch (_typeField) {
    case board::TypeField::Summer:
      return activities->SummerHarvest();
    case board::TypeField::CraftsFair:
      return activities->CraftsFair();
    case board::TypeField::MinstrelFestival:
      return activities->MinstrelFestival();
    default:
      shell::Log::Assert();
      return nullptr;
  }
}

void EventGameField::InitLayers() {
  // The dialog must be set by now, since the board is stacked by its order.
  SetLayersAboveDialog(_mergeActivityDialog->GetSortingOrder());
}

void EventGameField::LoadGameField() {
  const bool isFresh = !_activity->GetWasGeneratedGameField();
  if (isFresh) {
    const Ref<board::GameFieldSettings> layout = _activity->GetGameFieldSettings();
    // Leaves the board unloaded, so Save cannot store an empty one.
    if (!layout) return shell::Log::Assert();
    BuildGameField(layout->GetItemsData());
    _activity->SetWasGeneratedGameField(true);
  } else {
    BuildGameField(_activity->GetGameFieldData());
    // Just for stored items: a fresh layout has no missed time to catch up on.
    UpdateAfterLoad();
  }
  // Set after the build, because a save in the middle of it would replace the records with half a
  // board.
  _wasLoadedGameField = true;
  _availablePrepareSave = true;
  // The mark must never be stored without the items.
  if (isFresh) Save();
}

void EventGameField::UpdateAfterLoad() {
  const double seconds = _activity->GetDeltaTimeForItems();
  // Cleared as soon as it is read, so that 600 seconds away are not applied again at the next
  // load.
  _activity->ClearDeltaTimeForItems();
  for (const Ref<Item>& item : GetAllItems()) item->UpdateTimeAfterLoad(seconds);
}

void EventGameField::Save() {
  // A board built for edition 3 must not write its old items into an activity that has moved on to
  // edition 4.
  if (!_wasLoadedGameField || !_activity || _activity->GetBoardEdition() != _boardEdition) return;
  _activity->SetGameFieldData(SerializeItems());
  MergeActivitiesController::Instance()->Save(false);
}

bool EventGameField::CheckIsNewItem(Ref<Item> item) {
  if (!item->IsFree()) return false;
  const std::string hash = item->ItemSettings()->GetHash();
  // Recorded for the event as well, but the main board's collection decides the answer: an item
  // already known there is not new here.
  _activity->TryAddCreatedItem(hash);
  return Player().GetMainGameField().TryAddCreatedItem(hash);
}

void EventGameField::MarkForMainGameField(Ref<Item> item) {
  if (_activity->GetMergeActivitiesSettings()->IsForMainGameField(item->ItemSettings()->GetGroupName())) {
    item->SetForGameField("main");
  }
}

void EventGameField::PutInBox(Ref<Item> item) {
  // The record must be with the activity before the landing reports it.
  _mergeActivityDialog->BoxItem()->AttachItem(item);
  _mergeActivityDialog->BoxItem()->AddItem(item, true, kFlightToBoxTime, {});
  _mergeActivityDialog->UpdateBoxItemContent(true, false);
}

void EventGameField::AddItemInMainGameField(Ref<Item> item) {
  item->SetMode(board::TypeMode::NotInteractive);
  item->EnableBlockRayCast(false);
  // The board lets go of the item as the main box takes its data, so that it does not end up in
  // both.
  ForgetItem(item);
  const Ref<orders::BoxController> box = Strip().BoxController();
  box->AddItemData(item->ItemSettings());
  box->UpdateBoxItem(true);

  const Ref<SceneObject> holder = _mergeActivityDialog->DummyForItemsMainGameField();
  item->SetParent(holder);
  // Both points are in the holder's space, hence the new parent first. If the box has no view, the
  // item flies to the holder's origin.
  const Vec2 target = box->BoxItem() ? holder->ToLocal(box->BoxItem()->Node().WorldPosition()) : kZero;
  const float time = GetTimeAddItem(Distance(item->Node().LocalPosition(), target));
  DrawOverBoard(item);
  item->PlayDropFx(GetTimeLanding(time), GameFieldLayerName(), GameFieldSortingOrder() - 5);

  const Action destroy{item, [item] { Destroy(item->Node()); }};
  // Flight, shrinking and destruction follow one another; the tutorial below hears of the item
  // when the flight starts.
  const Action vanish{item, [item, destroy] { item->SASetScale(0, kVanishTime, 0, destroy, "ScaleItemIn"); }};
  item->SAMoveLocal(target, time, 0, vanish, "MoveItem");
  App().TutorialController().TransitionItemToMainGameField();
}

void EventGameField::CreateCustomBubble(int textId) {
  CreateSimpleBubble(_overGameFieldLayer, kZero, textId);
}

}  // namespace game::events
