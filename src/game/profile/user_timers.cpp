/*
 * Moves the player's clocks on by one step. UpdateTime limits the step, runs energy and the
 * advertising timers, hands the same step on to most of the features the profile holds, then runs
 * the activity delays and play time. Listeners of OnUpdateTime come last and so see the timers
 * already advanced. The countdowns share CountDown, which reports an ending once, and the setters
 * below start them again.
 */
#include <algorithm>
#include <cmath>

#include "game/hud/daily_tasks/daily_tasks.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/user.h"
#include "game/shell/helpers/common_functions.h"
#include "game/side_events/academy/academy.h"
#include "game/side_events/balloon/balloon_adventure.h"
#include "game/store/offer_of_the_day.h"
#include "game/store/offers/offers.h"
#include "game/store/sale_data.h"

namespace game::profile {
namespace {

// In seconds, so one step covers at most 100 days.
constexpr double kMaxTimeStep = 100 * 24 * 3600;
constexpr double kEnergyPricePeriod = 12 * 3600;

// Runs a timer that is above 0, and gives true in the step in which it ends. It then stays where it fell.
bool CountDown(double& timer, double deltaTime) {
  // A timer at 0 or below is idle. With 3 left, a step of 5 leaves -2 and gives true; the next
  // step stops here and gives false.
  if (timer <= 0) return false;
  timer -= deltaTime;
  return timer <= 0;
}

float Hours(double seconds) {
  return shell::CommonFunctions::SecondsToHours(static_cast<float>(seconds));
}

}  // namespace

void User::UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus) {
  // A negative step, as from a clock that was set back, counts as 0, so no timer runs the wrong
  // way.
  deltaTime = std::clamp(deltaTime, 0.0, kMaxTimeStep);
  RegenerateEnergy(deltaTime);
  UpdateEnergyPricePeriod(deltaTime);
  UpdateBlockingTimeForEnergyPurchasesForAdvertising(deltaTime);
  UpdateAdvertisingCoolDownForInfoPanel(deltaTime);
  dailyTasks->UpdateTime(deltaTime, afterLoadGame, afterFocus);
  balloonAdventure->UpdateTime(deltaTime, afterLoadGame, afterFocus);
  academy->UpdateTime(deltaTime, false, false);
  offers->UpdateTime(deltaTime, afterLoadGame, afterFocus);
  saleData->UpdateTime(deltaTime, false, false);
  offerOfTheDay->UpdateTime();
  UpdateDelayBetweenShortActivity(deltaTime);
  UpdateDelayBetweenMiddleActivity(deltaTime);
  UpdateDelayBetweenLongActivity(deltaTime);
  // A step after a load or a return of focus may cover time away from the game, which is not play
  // time.
  if (!afterLoadGame && !afterFocus) UpdatePlayTime(deltaTime);
  OnUpdateTime.Raise(deltaTime, afterLoadGame, afterFocus);
}

void User::UpdateEnergyPricePeriod(double deltaTime) {
  timer43200 += deltaTime;
  if (timer43200 < kEnergyPricePeriod) return;
  // Keeps the part of the period already begun. At 100000 seconds, two periods of 43200 are
  // dropped and 13600 stay; the refresh below still runs just once.
  timer43200 = std::fmod(timer43200, kEnergyPricePeriod);
  Save(true);
  RefreshCountEnergyPurchasesForCoins();
}

void User::UpdateBlockingTimeForEnergyPurchasesForAdvertising(double deltaTime) {
  if (CountDown(blockingTimeForEnergyPurchasesForAdvertising, deltaTime))
    UnlockedPurchaseOfEnergyForAdvertising.Raise();
}

void User::UpdateAdvertisingCoolDownForInfoPanel(double deltaTime) {
  if (CountDown(advertisingCoolDownForInfoPanel, deltaTime)) OnChangeAdvertisingCoolDownForInfoPanel.Raise();
}

void User::UpdateDelayBetweenShortActivity(double deltaTime) {
  // Drops the overshoot, so a delay of 2 after a step of 5 reads 0 and not -3.
  if (CountDown(delayBetweenShortActivities, deltaTime)) delayBetweenShortActivities = 0;
}

void User::UpdateDelayBetweenMiddleActivity(double deltaTime) {
  if (CountDown(delayBetweenMiddleActivities, deltaTime)) delayBetweenMiddleActivities = 0;
}

void User::UpdateDelayBetweenLongActivity(double deltaTime) {
  if (CountDown(delayBetweenLongActivities, deltaTime)) delayBetweenLongActivities = 0;
}

void User::UpdatePlayTime(double deltaTime) {
  playTimeFromStartGame += deltaTime;
  playTimeFromStartLocation += deltaTime;
}

void User::SetAdvertisingCoolDownForInfoPanel(double value) {
  // Replaces what was left of the cool-down. Listeners hear of it here at the start, and again
  // from UpdateTime when it runs out.
  advertisingCoolDownForInfoPanel = value;
  OnChangeAdvertisingCoolDownForInfoPanel.Raise();
}

void User::SetDelayBetweenShortActivity(double value) {
  delayBetweenShortActivities = value;
  Save(true);
}

void User::SetDelayBetweenMiddleActivity(double value) {
  delayBetweenMiddleActivities = value;
  Save(true);
}

void User::SetDelayBetweenLongActivity(double value) {
  delayBetweenLongActivities = value;
  Save(true);
}

void User::SendPropertyPlayTime() const {
  // The clock counts seconds, while analytics gets hours.
  Analytics().SetCustomProperty("play_time_from_start_game", Hours(playTimeFromStartGame));
}

void User::SendEventPlayTime() const {
  Analytics().CustomEvent("play_time_from_start_game", "time", Hours(playTimeFromStartGame));
}

}  // namespace game::profile
