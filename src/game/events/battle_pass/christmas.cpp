/*
 * Defines the Christmas season on top of the shared battle pass. The constructor hands the base
 * its texts, dialogs and keys, and the date methods decide when the season may start. The
 * overrides report the start, the end and the progress to analytics, and tell the activities
 * controller when the season comes and goes.
 */
#include "game/events/battle_pass/christmas.h"

#include "engine/core/fields.h"
#include "game/events/activities_controller.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/shell/main_controller.h"

namespace game::events {

using platform::DateTime;
using profile::Christianity;

void Christmas::Describe(Fields<Christmas>& fields) {
  fields.Base<BattlePass>();
}

Christmas::Christmas()
    : BattlePass({.type = TypeEvent::Christmas,
                  .key = "christmas",
                  .itemName = "battlepass_christmas_01",
                  .groupName = "01_battlepass_christmas",
                  .goldenPassSku = "com.quillmoorgames.fennimark_christmas_golden_pass",
                  .infoDialog = ui::TypeDialog::ChristmasInfo,
                  .aboutDialog = ui::TypeDialog::AboutChristmas,
                  .goldenPassDialog = ui::TypeDialog::ChristmasGoldenPass,
                  .rewardDialog = ui::TypeDialog::ChristmasAvailableReward,
                  .offerDialog = ui::TypeDialog::ChristmasGoldenPassOffer,
                  .endTextId = 802,
                  .endRewardsTextId = 899}) {}

DateTime Christmas::GetHolidayDate(int year, Christianity christianity) {
  return christianity == Christianity::Orthodox ? DateTime(year, 1, 7) : DateTime(year, 12, 25);
}

bool Christmas::IsInHolidayRange(DateTime date, Christianity christianity) {
  return IsInStartRange(date, GetNextHolidayDate(date, christianity));
}

DateTime Christmas::GetNextHolidayDate(DateTime date, Christianity christianity) {
  // The year cannot simply be taken from the date: on 28 December 2024 the next Orthodox holiday
  // is 7 January 2025. So NextOf gets a function that can give the holiday of whichever year it
  // needs.
  return NextOf(date, [=](int year) { return GetHolidayDate(year, christianity); });
}

bool Christmas::IsAvailable(int level, DateTime date, Christianity christianity) const {
  // The level must be above kHolidayLevel; reaching it is not enough.
  return level > kHolidayLevel && IsInHolidayRange(date, christianity);
}

void Christmas::OnGenerate() {
  Analytics().CustomEvent("christmas_start");
  App().ActivitiesController().OnEnabledBattlePassChristmas();
}

void Christmas::OnTryDisable() {
  App().ActivitiesController().OnDisableBattlePassChristmas();
  Analytics().CustomEvent("christmas_end");
}

void Christmas::OnUnlockSimpleChain(int chainId) {
  Analytics().CustomEvent("christmas_chain_unlocked", "chain", chainId);
}

void Christmas::OnUnlockMainChain(int countMainReward) {
  // The event is the same as for a simple chain, but the value is how many golden main rewards are
  // waiting, not an id.
  Analytics().CustomEvent("christmas_chain_unlocked", "chain_main", countMainReward);
}

}  // namespace game::events
