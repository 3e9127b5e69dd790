/*
 * Decides what happens when a dragged item is dropped, and carries out merges and tool effects.
 * EndDragItem finds the cell under the item and tries the outcomes in order: return home, move,
 * tool, factory, swap, merge, refusal. A merge runs in two halves, PrepareMerge and CompleteMerge,
 * which a drop calls back to back and ForceMergeItem separates by a flight. In between, the
 * target's cells stay reserved and both items stay marked for removal, which makes EndDragItem
 * send other drops home.
 */
#include "game/board/cell.h"
#include "game/board/game_field.h"
#include "game/board/generators/factory.h"
#include "game/board/generators/spawner.h"
#include "game/board/items/tools.h"
#include "game/board/modules/merge_sound_modul.h"
#include "game/board/modules/select_modul.h"
#include "game/board/settings/tool_settings.h"
#include "game/board/surroundings.h"
#include "game/merge/merge_controller.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/log.h"

namespace game::board {

namespace {

constexpr float kForcedMergeTime = 0.4f;
constexpr float kForcedMergeAngle = -90;
constexpr float kForcedMergeCurve = 0.2f;
constexpr float kTimeBetweenPieces = 0.2f;
constexpr float kInfoPanelBlinkDelay = 0.3f;

merge::MergeController& Catalogue() {
  return merge::MergeController::Instance();
}

// Whether the two are in a state to merge, whatever they are.
bool MayMeet(Ref<Item> dragged, Ref<Item> target) {
  return target->IsAvailableMerge() && dragged->IsAvailableMerge() && !target->GetInBox();
}

// Merging rewards the player: one running recipe is finished, and a second is halved.
void JoinFactories(Ref<Factory> dragged, Ref<Factory> target, Ref<Factory> result) {
  if (!dragged || !target || !result) return;
  std::vector<RecipeData> recipes;
  auto outputs = dragged->GetOutputItems();
  for (const auto& output : target->GetOutputItems()) outputs.push_back(output);
  for (const Ref<Factory>& source : {dragged, target}) {
    if (!source->IsHaveActiveRecipe()) continue;
    RecipeData recipe = *source->GetActiveRecipe();
    // The dragged factory is read first: with 60 left there and 40 on the target, the result gets
    // 0 and 20. If the target alone is running, its recipe is the one finished.
    recipe.remainingTime = recipes.empty() ? 0 : recipe.remainingTime / 2;
    recipes.push_back(recipe);
  }
  if (!recipes.empty()) result->SetActiveRecipes(recipes);
  if (!outputs.empty()) result->AddOutputItems(outputs);
}

}  // namespace

void GameField::EndDragItem(Ref<Item> item) {
  const Ref<Cell> cell = GetNearestCell(item->GetGlobalPosition());
  const Ref<Item> target = cell->GetItem() ? cell->GetItem() : cell->GetOverlappingItem();
  // A reserved cell or a target about to vanish may belong to a merge still in progress, so the
  // item goes back to its own cell.
  if (cell->GetReserved() || (target && target->GetWillBeRemove())) {
    MoveItemToCell(item, item->GetCell());
  } else if (!target || target == item) {
    // The dragged item is still recorded in its cells, so a drop on its own footprint can find the
    // item itself and counts as a plain move.
    MoveItemToCell(item, cell);
    _selectModul->SelectCell(cell);
  } else if (!TryScissorsAction(item, target) && !TryDuplicatorAction(item, target) && !TryFillerAction(item, target) &&
             !TryFactoryAction(item, target)) {
    // Reached when no tool or factory took the item. The Try methods act as they are asked, and
    // the chain stops at the first that returns true.
    if (!MayMeet(item, target)) {
      SwapItem(item, target);
    } else if (Catalogue().IsMergerAvailable(item->ItemSettings(), target->ItemSettings())) {
      MergeItem(item, target);
    } else {
      // RefuseMerge raises the end-of-drag event itself; falling through would raise it twice.
      return RefuseMerge(item, target);
    }
  }
  InvokeOnEndDragItem();
}

// Changes nothing, so it can be asked while the item is still held. A tool must also pass MayMeet
// before Accepts is asked.
Ref<Item> GameField::GetAvailableMergeItem(Ref<Item> item) const {
  const Ref<Item> target = GetNearestCell(item->GetGlobalPosition())->GetItem();
  if (!target || target == item || !MayMeet(item, target)) return nullptr;
  const Ref<Tool> tool = item.As<Tool>();
  const bool accepts =
      Catalogue().IsMergerAvailable(item->ItemSettings(), target->ItemSettings()) || (tool && tool->Accepts(target));
  return accepts ? target : nullptr;
}

Ref<Factory> GameField::GetAvailableFactory(Ref<Item> item) const {
  const Ref<Factory> factory = GetNearestCell(item->GetGlobalPosition())->GetItem().As<Factory>();
  if (!factory || factory == item || !factory->IsAvailableMerge() || !item->IsAvailableMerge()) return nullptr;
  return !factory->IsHaveActiveRecipe() && factory->CheckItemSettingsAvailableToInput(item->ItemSettings()) ? factory
                                                                                                            : nullptr;
}

// The swap is done before the event is raised, so listeners see the final places. The bubble is
// for two items of one group that have both reached the top level.
void GameField::RefuseMerge(Ref<Item> dragged, Ref<Item> target) {
  const Ref<ItemSettings> a = dragged->ItemSettings();
  const Ref<ItemSettings> b = target->ItemSettings();
  SwapItem(dragged, target);
  shell::PlayCue("no_merge_available");
  InvokeOnEndDragItem();
  if (Catalogue().IsOneMergeGroup(a, b) && Catalogue().IsMaxMergeLevel(a) && Catalogue().IsMaxMergeLevel(b))
    CreateMaxLevelItemsBubble(dragged);
}

void GameField::SwapItem(Ref<Item> dragged, Ref<Item> target) {
  // Both cells are noted first, since the moves below rewrite what GetCell returns.
  const Ref<Cell> from = dragged->GetCell();
  const Ref<Cell> to = target->GetCell();
  // A plain item that a factory did not take goes home instead of pushing the factory aside; two
  // factories may still change places.
  const bool isRefusedInput = target->GetTypeItem() == TypeItem::Factory && dragged->GetTypeItem() != TypeItem::Factory;
  if (isRefusedInput || !dragged->IsSwampAvailable() || !target->IsSwampAvailable())
    return MoveItemToCell(dragged, from);

  // The target moves first and takes over the dragged item's cell. When the dragged item then
  // leaves, ClearCellsOf sees another item recorded there and leaves it in place.
  MoveItemToCell(target, from);
  MoveItemToCell(dragged, to);
  _selectModul->SelectCell(to);
  ResetHintModule();
}

void GameField::MergeItem(Ref<Item> dragged, Ref<Item> target) {
  const Ref<ItemSettings> result = Catalogue().Merge(dragged->ItemSettings(), target->ItemSettings());
  PrepareMerge(dragged, target);
  CompleteMerge(dragged, target, result, false);
}

void GameField::ForceMergeItem(float delay, Ref<Item> a, Ref<Item> b, Ref<ItemSettings> result) {
  // Reserving the target now keeps its cell out of GetEmptyCells during the delay and the flight.
  PrepareMerge(a, b);
  const bool isTargetDragged = b->GetDrag();
  for (const Ref<Item>& item : {a, b}) {
    item->SetLockInteractable(true);
    // The player must let go, or the drag would replace the flight and the merge would never end.
    item->CallOnRemoveEvent();
  }
  // A target in mid-drag is put back in its own cell, since that is where the flight ends.
  if (isTargetDragged) {
    b->SetParent(b->GetCell()->GetDummy());
    b->MoveToCenterCell();
  }
  DrawOverBoard(a);
  // With the target's cell as parent, local position zero is that cell's origin. CompleteMerge
  // runs from the arrival callback.
  a->SetParent(b->GetCell());
  a->MoveCurveToLocalPosition(kZero, kForcedMergeTime, delay, {this, [=, this] { CompleteMerge(a, b, result, true); }},
                              kForcedMergeAngle, kForcedMergeCurve, Ease::InCubic);
}

void GameField::PrepareMerge(Ref<Item> dragged, Ref<Item> target) {
  ReservedCellUnderItem(target);
  for (const Ref<Item>& item : {dragged, target}) {
    item->MarkWillBeRemove();
    item->OnMerge();
    TryStopHintAnimationBeforeMerge(item);
  }
}

void GameField::CompleteMerge(Ref<Item> dragged, Ref<Item> target, Ref<ItemSettings> result, bool isForced) {
  const Ref<Cell> cell = target->GetCell();
  // The sources leave first: RemoveItem clears their cells at once, even though the items vanish
  // smoothly, which makes room for the result.
  RemoveItem(dragged, true);
  RemoveItem(target, true);
  OnStartMerge.Raise(dragged, target);

  const auto onSettled = [this, isForced](Ref<Item> item) {
    CheckNewItem(item);
    if (!isForced) TryCreateAdditionalItemsForBattlePass(item, 0, false);
  };
  // The result waits until its two sources have shrunk away.
  const Ref<Item> item = CreateItemInCell(InCell(result->GetSerializeData(), cell), true, Item::kShowTime,
                                          Item::kShowTime, {this, onSettled}, true);
  // The sources are already gone here; without a result the target's cell is released so that it
  // can be used again.
  if (!item) return cell->SetReserved(false);

  if (!isForced) JoinFactories(dragged.As<Factory>(), target.As<Factory>(), item.As<Factory>());
  _selectModul->SelectCell(cell);
  ResetHintModule();
  _mergeSoundModul->PlayMergeSound(dragged->ItemSettings()->GetItemName(), result->GetItemName());
  TryUnlockBoxOnItem(cell->GetCoordinates());
  InvokeOnMerge(item);
  Save();
}

void GameField::TryUnlockBoxOnItem(Coordinates coordinates) {
  // GetAllItems returns a separate list, so an item may change the board while the rest are still
  // being told.
  for (const Ref<Item>& item : GetAllItems()) item->TryUnlockBox(coordinates);
}

bool GameField::TryScissorsAction(Ref<Item> item, Ref<Item> target) {
  if (item->GetTypeItem() != TypeItem::Scissors || !Scissors::CheckAvailableForScissors(item, target)) return false;
  ScissorsItem(item, target);
  return true;
}

bool GameField::TryDuplicatorAction(Ref<Item> item, Ref<Item> target) {
  if (item->GetTypeItem() != TypeItem::Duplicator || !Duplicator::CheckAvailableForDuplicator(item, target))
    return false;
  DuplicateItem(item, target);
  return true;
}

bool GameField::TryFillerAction(Ref<Item> item, Ref<Item> target) {
  if (item->GetTypeItem() != TypeItem::Filler || !Filler::CheckAvailableForFiller(item, target)) return false;
  FillerItem(item, target);
  return true;
}

bool GameField::TryFactoryAction(Ref<Item> item, Ref<Item> target) {
  const Ref<Factory> factory = target.As<Factory>();
  if (!factory || item->GetTypeItem() == TypeItem::Factory) return false;
  if (!factory->CheckItemSettingsAvailableToInput(item->ItemSettings())) {
    // Returning false after this lets EndDragItem go on to its other outcomes, and if that comes
    // to a swap, SwapItem sends the item home.
    CreateNotAvailableFactory(factory);
    return false;
  }
  if (factory->IsHaveActiveRecipe()) {
    CreateFactoryIsBusy(factory);
    return false;
  }
  FactoryItem(factory, item);
  return true;
}

void GameField::ScissorsItem(Ref<Item> scissors, Ref<Item> target) {
  const Ref<Cell> cell = target->GetCell();
  const Vec2 from = target->GetGlobalPosition();
  const std::vector<Ref<ItemSettings>> pieces = Scissors::GetScissorsItems(target);
  shell::PlayCue("scissors_action");
  RemoveItem(scissors, true);
  RemoveItem(target, true);
  // Pieces come one after another: the third, with i = 2, gets a delay of 0.4.
  for (size_t i = 0; i < pieces.size(); ++i)
    PlaceToolResult(pieces[i], cell, from, static_cast<float>(i) * kTimeBetweenPieces);
}

void GameField::DuplicateItem(Ref<Item> duplicator, Ref<Item> target) {
  shell::PlayCue("wand_action");
  // The tool alone is used up; the target stays and lends its settings, cell and position to the
  // copy.
  RemoveItem(duplicator, true);
  PlaceToolResult(target->ItemSettings(), target->GetCell(), target->GetGlobalPosition(), 0);
}

void GameField::FillerItem(Ref<Item> filler, Ref<Item> target) {
  const Ref<Spawner> spawner = target.As<Spawner>();
  const Ref<FillerSettings> settings = filler->ItemSettings().As<FillerSettings>();
  if (!spawner || !settings) return shell::Log::Assert();
  shell::PlayCue("elixir_action");
  spawner->AddFillerEnergy(settings->GetCountEnergy());
  RemoveItem(filler, true);
  ResetHintModule();
  // The energy has been added on whichever field this is; selection, blinking and bubble belong to
  // the main one.
  if (!IsMainField()) return;
  SelectCell(spawner->GetCell());
  Surroundings::BlinkInfoPanel(kInfoPanelBlinkDelay);
  CreateFillerBubble(settings->GetCountEnergy(), filler->GetGlobalPosition());
}

void GameField::FactoryItem(Ref<Factory> factory, Ref<Item> item) {
  shell::PlayCue("elixir_action");
  // The factory is given the settings, not the object, so the item can be removed right after.
  factory->AddInputItem(item->ItemSettings());
  RemoveItem(item, true);
  ResetHintModule();
}

}  // namespace game::board
