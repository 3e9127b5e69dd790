/*
 * Keeps the state of one merge activity and moves it from Disable to Active to Finished and back.
 * Generate fills the box and sets the clock, UpdateTime runs it down, and the run finishes once
 * the last look has been used; TryDisable then wipes it for the next run. Most changes are saved
 * through the controller and announced by events, which the activity's dialog listens to. Items
 * flying to the box wait in a separate list that is not saved, until they land or a write moves
 * them into the box.
 */
#include "game/events/merge_activities/merge_activity.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "game/board/settings/game_field_settings.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/merge/merge_controller.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/user.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/log.h"

namespace game::events {
namespace {

// In seconds: 7 * 24 * 3600, one week.
constexpr double kActiveTime = 604800;
// The level has to be above this, so 228 is the first that qualifies.
constexpr int kAvailableAfterLevel = 227;
constexpr int kCountStartingItems = 3;

}  // namespace

// These names are the keys of the save, so renaming one loses what players have stored under it.
// Items in flight have no key here, which is why PrepareForSave has to move them into the box
// first.
void MergeActivity::Describe(Fields<MergeActivity>& fields) {
  fields.Optional("typeState", &MergeActivity::typeState);
  fields.Optional("needOpenInfoDialog", &MergeActivity::needOpenInfoDialog);
  fields.Optional("remainingTime", &MergeActivity::remainingTime);
  fields.Optional("wasGeneratedGameField", &MergeActivity::wasGeneratedGameField);
  fields.Optional("decrementCountEnergy", &MergeActivity::decrementCountEnergy);
  fields.Optional("givenChains", &MergeActivity::givenChains);
  fields.Optional("poolAdditionalRewards", &MergeActivity::poolAdditionalRewards);
  fields.Optional("wasTakenFinalRewardForStickers", &MergeActivity::wasTakenFinalRewardForStickers);
  fields.Optional("wasBuyTreasury", &MergeActivity::wasBuyTreasury);
  fields.Optional("takenFreeRewardsFromTreasury", &MergeActivity::takenFreeRewardsFromTreasury);
  fields.Optional("takenPaidRewardsFromTreasury", &MergeActivity::takenPaidRewardsFromTreasury);
  fields.Optional("lastChance", &MergeActivity::lastChance);
  fields.Optional("boxItems", &MergeActivity::boxItems);
  fields.Optional("gameField", &MergeActivity::gameField);
  fields.Optional("createdItems", &MergeActivity::createdItems);
  fields.Optional("stickers", &MergeActivity::stickers);
}

// For the name "SummerHarvest", the board settings are at
// Data/MergeActivities/SummerHarvest/BoardSettings, and the rules at
// Data/MergeActivities/SummerHarvest/SummerHarvestSettings.
std::string MergeActivity::GetDataPath(std::string_view name) const {
  return fmt::format("Data/MergeActivities/{}/{}", _variant.name, name);
}

Ref<MergeActivitiesSettings> MergeActivity::GetMergeActivitiesSettings() const {
  // Loaded on first use and then kept; the field is mutable so that const methods can fill it.
  if (!_mergeActivitiesSettings) {
    _mergeActivitiesSettings = Assets::Load<MergeActivitiesSettings>(GetDataPath(_variant.name) + "Settings");
  }
  return _mergeActivitiesSettings;
}

Ref<board::ItemSettings> MergeActivity::GetStartingItemSettings() const {
  // The key "summer_harvest" gives the group "01_summer_harvest_main" and in it the item
  // "01_summer_harvest_main_01".
  const std::string group = fmt::format("01_{}_main", _variant.key);
  return merge::MergeController::Instance().GetItemSettings(group, group + "_01");
}

Ref<board::GameFieldSettings> MergeActivity::GetGameFieldSettings() const {
  return Assets::Load<board::GameFieldSettings>(GetDataPath("BoardSettings"));
}

std::string MergeActivity::GetSlotPath(const ChainData& chain) const {
  return fmt::format("Dialogs/MergeActivity/{}/Slots/{}_slot", _variant.name, chain.targetItem->GetItemName());
}

void MergeActivity::Log(std::string_view text) const {
  shell::Log::Message("{}{}", _variant.logPrefix, text);
}

void MergeActivity::Assert(std::string_view text) const {
  shell::Log::Assert("{}{}", _variant.logPrefix, text);
}

void MergeActivity::Report(std::string_view what) const {
  Analytics().CustomEvent(fmt::format("{}_{}", _variant.key, what));
}

void MergeActivity::Save() {
  MergeActivitiesController::Instance()->Save(true);
}

// ---- Life

bool MergeActivity::IsAvailable() const {
  return Player().userLevel > kAvailableAfterLevel;
}

// Does nothing while a run is active. The clock and the box are filled before the state changes,
// so that listeners of OnChangeState find a run that is ready to show.
void MergeActivity::Generate() {
  if (typeState == TypeState::Active) return;
  needOpenInfoDialog = true;
  remainingTime = kActiveTime;
  AddStartingItems();
  SetTypeState(TypeState::Active);
  OnGenerate();
}

void MergeActivity::AddStartingItems() {
  const Ref<board::ItemSettings> item = GetStartingItemSettings();
  if (!item) return Assert("Assert!");
  for (int i = 0; i < kCountStartingItems; ++i) AddItemDataInBoxItems(item->Serialize());
}

void MergeActivity::SetTypeState(TypeState value) {
  typeState = value;
  Save();
  OnChangeState.Raise();
}

void MergeActivity::UpdateTime(double deltaTime) {
  if (typeState != TypeState::Active) return;
  remainingTime -= deltaTime;
  // Collected apart from the clock, until the board passes it on to its items and clears it.
  _deltaTimeForItems += deltaTime;
  TryLastChance();
  // Needed even after TryLastChance, for a save in which the last look was used already. If
  // TryLastChance has just finished the run, the state is no longer Active and this does nothing.
  TryFinished();
}

// A player who never saw the activity has nothing to take a last look at.
void MergeActivity::TryLastChance() {
  if (typeState != TypeState::Active || remainingTime > 0 || lastChance != kNoLastChance) return;
  // The flag is still set when the dialog has not been opened in this run. The look then counts as
  // used, and the run finishes at once.
  SetLastChance(needOpenInfoDialog ? kLastChanceUsed : kLastChanceOwed);
}

void MergeActivity::SetLastChance(int value) {
  lastChance = value;
  needOpenInfoDialog = false;
  // Ends the run if the look is now used and the time is up. With the other two values, or from
  // TryDisable, where the state is already Disable, it changes nothing.
  TryFinished();
  Save();
  OnChangeLastChance.Raise();
}

void MergeActivity::TryFinished() {
  if (typeState != TypeState::Active || remainingTime > 0 || lastChance != kLastChanceUsed) return;
  // Leaving Active here means that the checks above stop a second call, so the end is reported
  // once for a run.
  SetTypeState(TypeState::Finished);
  OnFinished();
}

void MergeActivity::TryDisable() {
  if (typeState != TypeState::Finished) return;
  // Clear neither saves nor raises events. It comes before the state change, which does both, so
  // listeners already see an empty activity.
  Clear();
  SetTypeState(TypeState::Disable);
  // The treasury and the last look are not part of Clear, so they are reset here, before OnDisable
  // tells the scheduler.
  SetWasBuyTreasury(false);
  ClearTakenRewardsFromTreasury();
  SetLastChance(kNoLastChance);
  OnDisable();
}

void MergeActivity::Clear() {
  DropBoard();
  needOpenInfoDialog = false;
  decrementCountEnergy = 0;
  givenChains.clear();
  poolAdditionalRewards.clear();
  createdItems.clear();
  stickers.clear();
  boxItems.clear();
  wasTakenFinalRewardForStickers = false;
}

void MergeActivity::DropBoard() {
  wasGeneratedGameField = false;
  gameField.clear();
  ++_boardEdition;
}

// ---- The box

void MergeActivity::AddItemDataInBoxItems(std::string record) {
  // New records go in at the front and leave from the back, so the box is a queue: adding A and
  // then B gives [B, A], and A comes out first.
  boxItems.insert(boxItems.begin(), std::move(record));
  Save();
  OnChangeBoxItems.Raise();
}

void MergeActivity::RemoveLastItemInBox() {
  if (boxItems.empty()) return Assert("Assert!");
  boxItems.pop_back();
  Save();
  OnChangeBoxItems.Raise();
}

void MergeActivity::AddAttachItemData(std::string record) {
  _attachItemsData.insert(_attachItemsData.begin(), std::move(record));
}

bool MergeActivity::IsContainsAttachItemData(std::string_view record) const {
  return std::ranges::count(_attachItemsData, record) > 0;
}

void MergeActivity::RemoveAttachItemData(std::string_view record) {
  const auto found = std::ranges::find(_attachItemsData, record);
  // Erases a single match, since two equal items in flight can have the same record and the other
  // is still on its way.
  if (found != _attachItemsData.end()) _attachItemsData.erase(found);
}

void MergeActivity::LandAttachItemData(const std::string& record) {
  // When a write has moved the record in already, adding it again would give the player the item
  // twice.
  if (!IsContainsAttachItemData(record)) return;
  // Has to come before the add, which saves: a record still listed as in flight would be moved in
  // by that write too.
  RemoveAttachItemData(record);
  AddItemDataInBoxItems(record);
}

void MergeActivity::PrepareForSaveBoxItems() {
  // The list is emptied before the loop because each add saves, and a save can lead back here. The
  // nested call then finds nothing to move.
  for (std::string& record : std::exchange(_attachItemsData, {})) AddItemDataInBoxItems(std::move(record));
}

// ---- Created items, chains and stickers

bool MergeActivity::TryAddCreatedItem(const std::string& hash) {
  // A repeat returns false without an event, so a slot is unlocked and reported on the first
  // creation alone.
  if (CheckContainsCreatedItem(hash)) return false;
  createdItems.push_back(hash);
  CheckUnlockSlot(hash);
  OnAddCreatedItem.Raise();
  return true;
}

bool MergeActivity::CheckContainsCreatedItem(std::string_view hash) const {
  return std::ranges::count(createdItems, hash) > 0;
}

bool MergeActivity::IsTargetCreated(const ChainData& chain) const {
  return CheckContainsCreatedItem(chain.targetItem->GetHash());
}

void MergeActivity::CheckUnlockSlot(const std::string& hash) const {
  const std::vector<Ref<ChainData>>& chains = GetMergeActivitiesSettings()->GetChains();
  for (int id = 0; id < std::ssize(chains); ++id) {
    // Analytics count slots from 1, so the chain at index 0 is sent as 1. An item that is no
    // chain's target sends nothing.
    if (chains[id]->targetItem->GetHash() == hash) return OnUnlockSlot("item_id", id + 1);
  }
}

void MergeActivity::OnUnlockSlot(std::string_view parameterName, int value) const {
  Analytics().CustomEvent(fmt::format("{}_item_unlocked", _variant.key), parameterName, value);
}

void MergeActivity::AddGivenChain(int id) {
  givenChains.push_back(id);
  Save();
}

bool MergeActivity::CheckContainsInGivenChain(int id) const {
  return std::ranges::count(givenChains, id) > 0;
}

void MergeActivity::TakeSticker(const std::string& hash) {
  if (CheckContainsSticker(hash)) return Assert("Assert!");
  stickers.push_back(hash);
  OnTakeSticker.Raise();
}

bool MergeActivity::CheckContainsSticker(std::string_view hash) const {
  return std::ranges::count(stickers, hash) > 0;
}

void MergeActivity::SetWasTakenFinalRewardForStickers(bool value) {
  wasTakenFinalRewardForStickers = value;
  Save();
}

// ---- Extra items for spent energy

void MergeActivity::TryGiveAdditionalRewards() {
  const int price = GetMergeActivitiesSettings()->GetAdditionalReward().needToSpendEnergy;
  // Pays for each full price and keeps the rest: at a price of 100, 250 energy gives two items and
  // leaves 50. A price of 0 has to be kept out, as subtracting it would never end the loop.
  while (price > 0 && decrementCountEnergy >= price) {
    decrementCountEnergy -= price;
    if (const auto reward = GetAdditionalRewardItemSettings()) {
      AddItemDataInBoxItems(reward->GetItemSettings()->Serialize());
    }
  }
  Save();
}

Ref<profile::RewardItemSettings> MergeActivity::GetAdditionalRewardItemSettings() {
  const auto& items = GetMergeActivitiesSettings()->GetAdditionalReward().additionalRewardItems;
  // The saved bag may date from a version of the game with a longer list.
  std::erase_if(poolAdditionalRewards, [&items](int index) { return index < 0 || index >= std::ssize(items); });
  // An empty bag is refilled. If it is still empty after that, no entry has a weight above zero,
  // and there is nothing to draw.
  if (poolAdditionalRewards.empty()) BuildPool();
  if (poolAdditionalRewards.empty()) return nullptr;

  const auto drawn = poolAdditionalRewards.begin() + Random::Range(0, static_cast<int>(poolAdditionalRewards.size()));
  // Copied first, because erasing makes the iterator invalid. A drawn entry stays out until the
  // bag is refilled.
  const int index = *drawn;
  poolAdditionalRewards.erase(drawn);
  return items[index].rewardItemSettings;
}

// Fills the bag with as few copies as keep the proportions. Weights 20, 30 and 50 have the divisor
// 10 and give 2, 3 and 5 copies, so ten draws from a full bag yield exactly those numbers.
void MergeActivity::BuildPool() {
  std::vector<int> weights;
  for (const auto& item : GetMergeActivitiesSettings()->GetAdditionalReward().additionalRewardItems) {
    weights.push_back(item.probability);
  }
  poolAdditionalRewards.clear();
  for (int index = 0; index < std::ssize(weights); ++index) {
    // Such an entry is not drawn, and a list of nothing but zeros does not reach the division
    // below.
    if (weights[index] <= 0) continue;
    const int copies = weights[index] / shell::CommonFunctions::GCD(weights);
    poolAdditionalRewards.insert(poolAdditionalRewards.end(), copies, index);
  }
  Save();
}

}  // namespace game::events
