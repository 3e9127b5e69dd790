/*
 * Hands out items from a weighted pool in stacks, with a cool-down between them. Spawn places an
 * item and calls DecrementStack, which at the end of a stack freezes the hub, lowers _health and
 * switches the visible StateObject. The clock chosen by FollowBoardClock drives AdvanceTime, which
 * counts _coolDownTime down and calls Freeze or Defrost when the two disagree. The fields saved
 * are health, cool-down and stack size; _isFreeze is worked out again from the time left.
 */
#include "game/board/generators/creation_hub.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "game/board/game_field.h"
#include "game/board/generators/state_object.h"
#include "game/board/views/freeze_clock.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/profile/user.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/dictionary_extensions.h"
#include "game/shell/helpers/particle_system_extensions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/tutorial/tutorial_controller.h"

namespace game::board {
namespace {

using namespace shell::DictionaryExtensions;

constexpr int kEffectOrder = 5;

}  // namespace

REGISTER_CLASS(CreationHub);

void CreationHub::Describe(Fields<CreationHub>& fields) {
  fields.Base<Item>();
  fields.Required("_healthState", &CreationHub::_healthState);
  fields.Required("_clock", &CreationHub::_clock);
  fields.Required("_particleSystem", &CreationHub::_particleSystem);
}

void CreationHub::Init(TypeItem typeItem, const std::string& groupName, const std::string& settingName) {
  Item::Init(typeItem, groupName, settingName);
  _creationHubSettings = ItemSettings().As<CreationHubSettings>();
  Defrost(false);
  _health = _creationHubSettings->GetHealth();
  _stackSize = _creationHubSettings->GetStackSize();
  StartWorking();
}

void CreationHub::Init(const shell::Record& itemData) {
  Item::Init(itemData);  // NOLINT(bugprone-parent-virtual-call): the covers are read below, in this item's own order
  _creationHubSettings = ItemSettings().As<CreationHubSettings>();
  // Has to come before the saved cool-down is read, because Defrost sets _coolDownTime to zero.
  // The hub starts unfrozen, and the first step of the clock freezes it again if time is still
  // left after that step.
  Defrost(false);
  TryGetIntValue(itemData, "health", _health, -1);
  TryGetDoubleValue(itemData, "coolDownTime", _coolDownTime);
  TryGetIntValue(itemData, "stackSize", _stackSize, -1);
  ReadCovers(itemData);
  StartWorking();
}

shell::Record CreationHub::GetSerializeData() const {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): the covers are written below, in this item's own order
  shell::Record itemData = Item::GetSerializeData();
  WriteCovers(itemData);
  AddOrOverwrite(itemData, "health", _health);
  AddOrOverwrite(itemData, "coolDownTime", _coolDownTime);
  AddOrOverwrite(itemData, "stackSize", _stackSize);
  return itemData;
}

void CreationHub::StartWorking() {
  UpdateState(false);
  FollowBoardClock();
}

void CreationHub::SetGameField(Ref<GameField> gameField) {
  Item::SetGameField(gameField);
  FollowBoardClock();
}

// Called both from StartWorking and when the board is set, so it may run more than once. Dropping
// both subscriptions first keeps a hub that changes boards from being counted down by two clocks.
// Without a board, or on the Dig board, neither clock is followed.
void CreationHub::FollowBoardClock() {
  const Ref<events::MergeActivitiesController> activities = events::MergeActivitiesController::Instance();
  Player().OnUpdateTime.Remove(this);
  activities->OnUpdateTime.Remove(this);
  switch (_gameField ? _gameField->GetTypeField() : TypeField::None) {
    case TypeField::Main:
      FollowProfileClock();
      break;
    case TypeField::Summer:
    case TypeField::CraftsFair:
    case TypeField::MinstrelFestival:
      activities->OnUpdateTime.Add({this, &CreationHub::OnUpdateTime});
      break;
    case TypeField::None:
    case TypeField::Dig:
      break;
  }
}

void CreationHub::OnDoubleClick() {
  if (_isFreeze) shell::PlayCue("click_on_spawner_cool_down");
  Spawn(0);
}

void CreationHub::Spawn(float delay) {
  if (!IsFree() || _isFreeze || _dragNow || !_gameField) return;
  if (!_gameField->IsHaveEmptyCells()) {
    _gameField->CreateNotEmptyCellBubble();
    return;
  }
  // The row is taken after the check for an empty cell, so a full board costs no draw from the
  // pool.
  const std::optional<SpawnedItem> row = _pool.Take(_creationHubSettings->SpawnedItems());
  if (!row) return;

  _gameField->SpawnItem(this, row->ItemSettings->GetSerializeData(), delay,
                        CheerLuck(row->RareItem, row->SuperRareItem));
  App().TutorialController().OnClickCreationHub();
  shell::PlayCue("click_on_spawner");
  DecrementStack();
  if (_health == 0) _gameField->RemoveItem(this, true);
  OnSpawn.Raise();
}

// With stacks of three and a health of 2, the third item freezes the hub, brings health to 1 and
// refills the stack. The sixth brings health to 0, with no new look and no refill, and Spawn then
// removes the hub.
void CreationHub::DecrementStack() {
  if (--_stackSize > 0) return;
  Freeze(true);
  if (--_health > 0) {
    UpdateState(true);
    _stackSize = _creationHubSettings->GetStackSize();
  }
  App().TutorialController().OnDecrementHealthCreationHub();
}

float CreationHub::GetLeftProgressFreeze() const {
  return GetShareLeft(_coolDownTime, _creationHubSettings->GetCoolDownTime());
}

void CreationHub::AdvanceTime(double seconds) {
  UpdateCoolDownTime(seconds);
  const bool mustWait = _coolDownTime > 0;
  // Acts on a change alone, so Freeze and Defrost do not raise their event at each step. This is
  // also where a hub loaded with time left becomes frozen.
  if (mustWait != _isFreeze) mustWait ? Freeze(true) : Defrost(true);
  if (_isFreeze) _clock->SetFade(GetLeftProgressFreeze());
}

void CreationHub::UpdateCoolDownTime(double seconds) {
  if (_coolDownTime > 0) _coolDownTime -= seconds;
}

void CreationHub::Freeze(bool smoothly) {
  _isFreeze = true;
  // Time still left is kept: a hub saved with 40 seconds to go carries on from 40, while the end
  // of a stack starts the full cool-down.
  if (_coolDownTime <= 0) _coolDownTime = _creationHubSettings->GetCoolDownTime();
  OnChangeFreeze.Raise();
  UpdateAddOns(smoothly);
}

void CreationHub::Defrost(bool smoothly) {
  _isFreeze = false;
  _coolDownTime = 0;
  UpdateAddOns(smoothly);
  OnChangeFreeze.Raise();
  // Init can call Defrost before the item has a board.
  if (_gameField) _gameField->OnSpawnerDefrost();
}

void CreationHub::UpdateState(bool smoothly) {
  const auto health = [](const Ref<StateObject>& state) { return state->Health(); };
  const auto found = std::ranges::find(_healthState, _health, health);
  // When no state matches the health, the one with the highest health is shown and the others are
  // left as they are.
  if (found == _healthState.end()) {
    shell::Log::Message("not found state {}", _health);
    if (!_healthState.empty()) std::ranges::max(_healthState, {}, health)->Show(smoothly);
    return;
  }

  std::vector<Ref<StateObject>> others = _healthState;
  std::erase(others, *found);
  const Action show = Unowned([state = *found, smoothly] { state->Show(smoothly); });
  if (others.empty()) show();
  // Only the last Hide is given the action, so the new state appears once and not once for each
  // hidden one. With states 3, 2 and 1 and a health of 2, state 3 hides with an empty action and
  // state 1 brings in state 2.
  for (const Ref<StateObject>& other : others) other->Hide(smoothly, other == others.back() ? show : Action());
}

void CreationHub::UpdateAddOns(bool smoothly) {
  SetAddOnShown(_clock, _isFreeze && IsInPlay(), smoothly, kAddOnDelay);
  _particleSystem->SetActive(IsInPlay());
}

void CreationHub::SetSortingLayer(std::string_view layer) {
  Item::SetSortingLayer(layer);
  SortEffect();
}

void CreationHub::SetSortingOrder(int order) {
  Item::SetSortingOrder(order);
  SortEffect();
}

void CreationHub::SortEffect() {
  shell::ParticleSystemExtensions::SetSortingLayerAndOrderAllParticleSystems(_particleSystem, GetSortingLayer(),
                                                                             GetSortingOrder() + kEffectOrder);
}

}  // namespace game::board
