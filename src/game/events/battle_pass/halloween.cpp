/*
 * Runs the season that leads up to 31 October. IsAvailable asks for the level, the date range and
 * a year that has not been used yet; OnGenerate stores that year when the season starts, and
 * Describe lists it beside the base's own fields.
 */
#include "game/events/battle_pass/halloween.h"

#include "engine/core/fields.h"
#include "game/events/activities_controller.h"
#include "game/shell/main_controller.h"
#include "platform/clock.h"
#include "platform/services.h"

namespace game::events {

using platform::DateTime;

void Halloween::Describe(Fields<Halloween>& fields) {
  fields.Base<BattlePass>();
  // Optional, so it may be absent; the default 0 then matches no real year.
  fields.Optional("lastStartedYear", &Halloween::lastStartedYear);
}

Halloween::Halloween()
    : BattlePass({.type = TypeEvent::Halloween,
                  .key = "halloween",
                  .itemName = "halloween_01",
                  .groupName = "01_battlepass_halloween",
                  .goldenPassSku = "com.quillmoorgames.fennimark_halloween_golden_pass",
                  .infoDialog = ui::TypeDialog::HalloweenInfo,
                  .aboutDialog = ui::TypeDialog::AboutHalloween,
                  .goldenPassDialog = ui::TypeDialog::HalloweenGoldenPass,
                  .rewardDialog = ui::TypeDialog::HalloweenAvailableReward,
                  .offerDialog = ui::TypeDialog::HalloweenGoldenPassOffer,
                  .endTextId = 779,
                  .endRewardsTextId = 778}) {}

bool Halloween::IsInHalloweenRange(DateTime date) {
  return IsInStartRange(date, GetNextHalloweenDate(date));
}

DateTime Halloween::GetNextHalloweenDate(DateTime date) {
  return NextOf(date, [](int year) { return DateTime(year, 10, 31); });
}

bool Halloween::IsAvailable(int level, DateTime date, profile::Christianity) const {
  // A start in October 2024 stores 2024 and blocks the rest of that year; 2025 differs and passes
  // again.
  return level > kHolidayLevel && IsInHalloweenRange(date) && lastStartedYear != date.Year();
}

void Halloween::OnGenerate() {
  // The year is that of the local clock, and IsAvailable compares it with the year of the date it
  // is given.
  lastStartedYear = platform::Get().clock.LocalNow().Year();
  App().ActivitiesController().OnEnabledBattlePassHalloween();
}

void Halloween::OnTryDisable() {
  App().ActivitiesController().OnDisableBattlePassHalloween();
}

}  // namespace game::events
