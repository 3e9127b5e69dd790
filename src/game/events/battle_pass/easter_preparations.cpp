/*
 * Works out when Easter falls and ties the season to it. A date and the player's Christianity pick
 * one of two computations, IsInEasterRange measures the date against the result, and IsAvailable
 * adds the level condition. Once the season starts or ends, the hooks at the bottom tell analytics
 * and the activities controller.
 */
#include "game/events/battle_pass/easter_preparations.h"

#include "engine/core/fields.h"
#include "game/events/activities_controller.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/shell/main_controller.h"

namespace game::events {

using platform::DateTime;
using profile::Christianity;

void EasterPreparations::Describe(Fields<EasterPreparations>& fields) {
  fields.Base<BattlePass>();
}

EasterPreparations::EasterPreparations()
    : BattlePass({.type = TypeEvent::EasterPreparations,
                  .key = "easter_preparations",
                  .itemName = "battlepass_easter_01",
                  .groupName = "01_battlepass_easter",
                  .goldenPassSku = "com.quillmoorgames.fennimark_easter_golden_pass",
                  .infoDialog = ui::TypeDialog::EasterPreparationsInfo,
                  .aboutDialog = ui::TypeDialog::AboutEasterPreparations,
                  .goldenPassDialog = ui::TypeDialog::EasterPreparationsGoldenPass,
                  .rewardDialog = ui::TypeDialog::EasterPreparationsAvailableReward,
                  .offerDialog = ui::TypeDialog::EasterPreparationsGoldenPassOffer,
                  .endTextId = 799,
                  .endRewardsTextId = 797}) {}

DateTime EasterPreparations::GetEasterDate(int year, Christianity christianity) {
  return christianity == Christianity::Orthodox ? GetOrthodoxEasterDate(year) : GetCatholicEasterDate(year);
}

// Gauss's rule: the days from 22 March to the full moon, and from there to Sunday.
DateTime EasterPreparations::GetCatholicEasterDate(int year) {
  const int century = year / 100;
  // Gregorian century years drop their leap day unless they divide by 400: for 2024 that is 20 - 5
  // = 15.
  const int droppedLeapDays = century - year / 400;
  const int moonShift = (15 - (13 + 8 * century) / 25 + droppedLeapDays) % 30;
  const int weekShift = (4 + droppedLeapDays) % 7;
  const int toFullMoon = (19 * (year % 19) + moonShift) % 30;
  const int toSunday = (2 * (year % 4) + 4 * (year % 7) + 6 * toFullMoon + weekShift) % 7;
  // The plain rule would give 26 April here, as in 1981 (29 + 6 days), but Easter is then kept a
  // week earlier. The next line does the same for 25 April, as in 1954.
  if (toSunday == 6 && toFullMoon == 29) return {year, 4, 19};
  if (toSunday == 6 && toFullMoon == 28 && (11 * moonShift + 11) % 30 < 19) return {year, 4, 18};
  // For 2024 the full moon is 4 days on and Sunday 5 more, so 31 March.
  return DateTime(year, 3, 22).AddDays(toFullMoon + toSunday);
}

// The same on the Julian calendar, carried over into ours.
DateTime EasterPreparations::GetOrthodoxEasterDate(int year) {
  const int toFullMoon = (19 * (year % 19) + 15) % 30;
  const int toSunday = (2 * (year % 4) + 4 * (year % 7) + 6 * toFullMoon + 6) % 7;
  // Days by which the Julian calendar trails: 20 - 5 - 2 = 13 in 2024, so 25 + 6 + 13 days after
  // 22 March give 5 May.
  const int julianLag = year / 100 - year / 400 - 2;
  return DateTime(year, 3, 22).AddDays(toFullMoon + toSunday + julianLag);
}

bool EasterPreparations::IsInEasterRange(DateTime date, Christianity christianity) {
  // Uses the Easter of the date's own year, so a December date is not measured against the coming
  // spring.
  return IsInStartRange(date, GetEasterDate(date.Year(), christianity));
}

DateTime EasterPreparations::GetNextEasterDate(DateTime date, Christianity christianity) {
  return NextOf(date, [=](int year) { return GetEasterDate(year, christianity); });
}

bool EasterPreparations::IsAvailable(int level, DateTime date, Christianity christianity) const {
  return level > kHolidayLevel && IsInEasterRange(date, christianity);
}

void EasterPreparations::OnGenerate() {
  Analytics().CustomEvent("easter_preparations_start");
  App().ActivitiesController().OnEnabledBattlePassEasterPreparations();
}

void EasterPreparations::OnTryDisable() {
  App().ActivitiesController().OnDisableBattlePassEasterPreparations();
  Analytics().CustomEvent("easter_preparations_end");
}

void EasterPreparations::OnUnlockSimpleChain(int chainId) {
  Analytics().CustomEvent("easter_preparations_chain_unlocked", "chain", chainId);
}

void EasterPreparations::OnUnlockMainChain(int countMainReward) {
  // Shares the event name with ordinary levels; only the parameter name tells them apart.
  Analytics().CustomEvent("easter_preparations_chain_unlocked", "chain_main", countMainReward);
}

}  // namespace game::events
