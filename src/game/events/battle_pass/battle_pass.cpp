/*
 * Takes a season from start to clearing away and turns spent energy into items owed to the main
 * board. Generate opens it, UpdateTime counts it down until TryFinished ends it, and TryDisable or
 * ForceDisable wipes it. These changes go through SetTypeState, which saves and then raises
 * OnChangeState, so other fields must be set first. The date helpers work out when a season may
 * start round a holiday.
 */
#include "game/events/battle_pass/battle_pass.h"

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/events/battle_pass/battle_pass_activities_controller.h"
#include "game/events/battle_pass/battle_pass_settings.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "platform/clock.h"
#include "platform/services.h"

namespace game::events {

using platform::DateTime;

namespace {

constexpr std::string_view kActiveProperty = "active_battle_pass";
constexpr int kDaysBeforeHoliday = 14;
constexpr int kDaysAfterHoliday = 1;
constexpr int kItemLevels = 5;
constexpr int kPointsForEnergyUnit = 5;
constexpr int kMinMergesForItem = 2;
constexpr int kMaxMergesForItem = 3;

}  // namespace

// The strings are the names in the save, so changing one cuts it off from data already stored.
// _needCountMerge is not listed, so its countdown is not kept.
void BattlePass::Describe(Fields<BattlePass>& fields) {
  fields.Optional("typeState", &BattlePass::typeState);
  fields.Optional("needOpenInfoDialog", &BattlePass::needOpenInfoDialog);
  fields.Optional("remainingTime", &BattlePass::remainingTime);
  fields.Optional("saveId", &BattlePass::saveId);
  fields.Optional("currentPoints", &BattlePass::currentPoints);
  fields.Optional("lastPoints", &BattlePass::lastPoints);
  fields.Optional("isGoldPassPurchased", &BattlePass::isGoldPassPurchased);
  fields.Optional("freeRewardsTaken", &BattlePass::freeRewardsTaken);
  fields.Optional("paidRewardsTaken", &BattlePass::paidRewardsTaken);
  fields.Optional("freeMainRewardTaken", &BattlePass::freeMainRewardTaken);
  fields.Optional("countTakenMainPaidReward", &BattlePass::countTakenMainPaidReward);
  fields.Optional("countEnergySpent", &BattlePass::countEnergySpent);
  fields.Optional("countItemsForGameField", &BattlePass::countItemsForGameField);
  fields.Optional("lastChainId", &BattlePass::lastChainId);
  fields.Optional("lastCountMainReward", &BattlePass::lastCountMainReward);
  fields.Optional("wasShownTutorialTakeFreeReward", &BattlePass::wasShownTutorialTakeFreeReward);
  fields.Optional("wasShownTutorialBuyGoldenPass", &BattlePass::wasShownTutorialBuyGoldenPass);
  fields.Optional("wasShownTutorialUseItem", &BattlePass::wasShownTutorialUseItem);
}

// Loads on first use and then keeps the asset, hence the mutable member. For Christmas the path is
// Data/BattlePassActivities/Christmas/ChristmasSettings.
Ref<BattlePassSettings> BattlePass::GetBattlePassSettings() const {
  if (!_battlePassSettings) {
    _battlePassSettings = Assets::Load<BattlePassSettings>(
        fmt::format("Data/BattlePassActivities/{0}/{0}Settings", EnumName(GetTypeEvent())));
  }
  return _battlePassSettings;
}

void BattlePass::Save() {
  BattlePassActivitiesController::Instance()->Save(true);
}

void BattlePass::Log(std::string_view message) const {
  shell::Log::Message("{} {}", EnumName(GetTypeEvent()), message);
}

void BattlePass::Assert(std::string_view message) const {
  shell::Log::Assert("{} {}", EnumName(GetTypeEvent()), message);
}

// ---- The season

bool BattlePass::IsAvailable() const {
  if (!shell::MainController::Instance()) {
    Assert("MainController.Instance == null");
    return false;
  }
  return IsAvailable(Player().userLevel, platform::Get().clock.LocalNow(),
                     profile::CountryCode::GetChristianityByRegion());
}

// An Active season is left alone, so a repeated call cannot restart its clock. OnGenerate comes
// last, when the season is already Active and its time is set.
void BattlePass::Generate() {
  if (typeState == TypeState::Active) return;
  ClearLadder();
  needOpenInfoDialog = true;
  remainingTime = GetActiveTime();
  SetTypeState(TypeState::Active);
  Analytics().SetCustomProperty(kActiveProperty, EnumName(GetTypeEvent()));
  OnGenerate();
}

void BattlePass::ClearLadder() {
  currentPoints = lastPoints = 0;
  freeRewardsTaken.clear();
  paidRewardsTaken.clear();
}

// A tick alone asks for no write; the change to Finished does. A long step may take remainingTime
// below zero, which TryFinished treats like zero.
void BattlePass::UpdateTime(double deltaTime) {
  if (typeState != TypeState::Active) return;
  remainingTime -= deltaTime;
  TryFinished();
}

void BattlePass::TryFinished() {
  if (typeState != TypeState::Active || remainingTime > 0) return;
  SetTypeState(TypeState::Finished);
  Analytics().SetCustomProperty(kActiveProperty, "");
}

void BattlePass::TryDisable() {
  if (typeState == TypeState::Finished) ForceDisable();
}

// Works from any state. The fields are cleared before SetTypeState, so its save and its listeners
// already find an empty season.
void BattlePass::ForceDisable() {
  ClearLadder();
  remainingTime = 0;
  needOpenInfoDialog = isGoldPassPurchased = freeMainRewardTaken = false;
  countTakenMainPaidReward = countEnergySpent = countItemsForGameField = lastChainId = lastCountMainReward = 0;
  wasShownTutorialTakeFreeReward = wasShownTutorialBuyGoldenPass = wasShownTutorialUseItem = false;
  board::MainBoard().TryRemoveAdditionalItemsForBattlePass();
  SetTypeState(TypeState::Disable);
  OnTryDisable();
}

void BattlePass::SetTypeState(TypeState value) {
  Change(typeState, value);
  OnChangeState.Raise();
}

// ---- Holiday windows

DateTime BattlePass::GetStartRangeDate(DateTime eventDate) {
  return eventDate.Date().AddDays(-kDaysBeforeHoliday);
}

DateTime BattlePass::GetEndRangeDate(DateTime eventDate) {
  return eventDate.Date().AddDays(kDaysAfterHoliday);
}

// Times of day are dropped, so both end days count in full: for 25 December, 11 to 26 December.
bool BattlePass::IsInStartRange(DateTime date, DateTime eventDate) {
  return GetStartRangeDate(eventDate) <= date.Date() && date.Date() <= GetEndRangeDate(eventDate);
}

// Goes back one season's length from the middle of the window. For 25 December the middle is noon
// on 18 December, and 21 days earlier is noon on 27 November.
DateTime BattlePass::GetDeadZoneStartDate(DateTime eventDate) {
  const DateTime start = GetStartRangeDate(eventDate);
  return start.AddSeconds(GetEndRangeDate(eventDate).SecondsSince(start) / 2 - GetActiveTime());
}

// For a holiday on 25 December, 26 December still gives this year's and 27 December gives next
// year's.
DateTime BattlePass::NextOf(DateTime date, FunctionView<DateTime(int)> holidayOfYear) {
  const DateTime holiday = holidayOfYear(date.Year());
  return GetEndRangeDate(holiday) < date.Date() ? holidayOfYear(date.Year() + 1) : holiday;
}

// ---- Board items

void BattlePass::OnDecrementEnergy(int value) {
  // Stricter than IsActive: a Finished season banks no more energy.
  if (typeState != TypeState::Active) return;
  countEnergySpent += value;
  CheckNeedAddEventObject();
}

void BattlePass::CheckNeedAddEventObject() {
  if (!IsActive() || countEnergySpent <= 0) return;
  // Whole units are paid and the remainder stays banked. With a unit of 50, 120 spent gives 2
  // items, or 10 points without board items, and leaves 20. A unit of zero or less skips the
  // division and keeps the energy.
  if (const int unit = GetBattlePassSettings()->GetNeedCountEnergyForItem(); unit > 0) {
    countItemsForGameField += countEnergySpent / unit * (HasBoardItems() ? 1 : kPointsForEnergyUnit);
    countEnergySpent %= unit;
  }
  Save();
}

// Draws 2 or 3 and counts down; a draw of 3 answers false, false, true, and the next call draws
// again. Asking changes the count, so ask once per merge.
bool BattlePass::ProbabilityItemForGameField() {
  if (_needCountMerge <= 0) _needCountMerge = Random::Range(kMinMergesForItem, kMaxMergesForItem + 1);
  return --_needCountMerge == 0;
}

void BattlePass::DecrementItemForGameField() {
  if (!IsHaveItemsForGameField()) return Assert("countItemsForGameField <= 0");
  SetCountItemsForGameField(countItemsForGameField - 1);
}

Ref<board::ItemSettings> BattlePass::GetItemSettingsForGameField() const {
  return GetBattlePassSettings()->GetItemSettingsForGameField();
}

std::string BattlePass::GetItemName(int level) const {
  return fmt::format("{:02}_{}", level, _variant.itemName);
}

// Rebuilds the name for each level and compares, so the level is also the number of icons. A name
// that matches none asserts and gives 0.
int BattlePass::GetCountFxByItemName(const std::string& itemName) const {
  for (int level = 1; level <= kItemLevels; ++level) {
    if (itemName == GetItemName(level)) return level;
  }
  Assert("Assert!");
  return 0;
}

std::string BattlePass::GetItemNameInGameFieldForTutorial() const {
  return GetItemName(kItemLevels);
}

}  // namespace game::events
