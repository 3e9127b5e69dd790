/*
 * Keeps the crystals, stars and energy, and what is bought or given in them. Spending goes through
 * Affordable, which limits the amount to the balance, and the panels hear of a change only if the
 * caller asks for it. Energy changes other than spending end in SetCountEnergy, whether they come
 * from rewards or from RegenerateEnergy, which turns elapsed seconds into points. The energy price
 * is looked up from a flag and a purchase counter, so paying, counting and resetting are separate
 * calls.
 */
#include <algorithm>

#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/rewards/reward_data.h"
#include "game/profile/user.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/log.h"
#include "game/shell/settings/game_settings.h"

namespace game::profile {
namespace {

constexpr size_t kCountLatestPurchases = 10;

// Callers check the balance first; this only guards against one that did not.
int Affordable(int price, int balance, std::string_view currency) {
  if (price > balance) shell::Log::Assert("Spending {} {} with a balance of {}", price, currency, balance);
  // A price of 30 against a balance of 20 takes 20 and leaves 0, so spending cannot push a balance
  // below zero.
  return std::min(price, balance);
}

const shell::EconomySettings& Economy() {
  return *shell::GameSettings::Instance().EconomySettings;
}

}  // namespace

// Sends the play time along with the balance, so both properties are refreshed together.
void User::ReportBalance(std::string_view property, int balance) const {
  Analytics().SetCustomProperty(property, balance);
  SendPropertyPlayTime();
}

bool User::IsHaveCountCrystals(int count) const {
  // A refusal is audible, so code that only wants to compare should read GetCountCrystals instead.
  if (countCrystals < count) shell::PlayCue("not_enough_crystals");
  return countCrystals >= count;
}

void User::SetCountCrystals(int count, bool needUpdateLabel) {
  // A negative count is ignored altogether: no change, no event and no save. Zero is accepted.
  if (count < 0) return;
  countCrystals = count;
  if (needUpdateLabel) WasChangeCrystalsCount(true);
  Save(true);
}

void User::IncrementCountCrystals(int delta, bool needUpdateLabel) {
  countCrystals += delta;
  ReportBalance("crystals", countCrystals);
  if (needUpdateLabel) WasChangeCrystalsCount(true);
  Save(true);
}

void User::DecrementCountCrystals(int delta, std::string_view purchaseName, bool needUpdateLabel) {
  // A price of zero ends here, so something free makes no sound and leaves no purchase in
  // analytics.
  if (delta <= 0) return;
  countCrystals -= Affordable(delta, countCrystals, "crystals");
  ReportBalance("crystals", countCrystals);
  if (purchaseName.empty()) {
    // Only the analytics record is skipped for a nameless purchase; the crystals have already been
    // taken.
    shell::Log::Assert("Decrement crystalls without description");
  } else {
    Analytics().InAppPurchase(purchaseName, delta);
  }
  if (needUpdateLabel) {
    shell::PlayCue("spend_cristal");
    WasChangeCrystalsCount(true);
  }
  Save(true);
}

void User::SetCountStar(int count, bool needUpdateLabel) {
  if (count < 0) return;
  countStar = count;
  if (needUpdateLabel) WasChangeStarCount(true);
  WasOnIncrementCountStart(count);
  Save(true);
}

void User::IncrementCountStar(int delta, bool needUpdateLabel) {
  countStar += delta;
  ReportBalance("star", countStar);
  if (needUpdateLabel) WasChangeStarCount(true);
  // Raised whatever needUpdateLabel says, so listeners learn of the gain even while the label
  // waits.
  WasOnIncrementCountStart(delta);
  Save(true);
}

void User::DecrementCountStar(int delta, bool needUpdateLabel) {
  countStar -= Affordable(delta, countStar, "stars");
  ReportBalance("star", countStar);
  if (needUpdateLabel) WasChangeStarCount(true);
  Save(true);
}

void User::SetCountEnergy(int value, bool needUpdateLabel) {
  if (value < 0) return;
  countEnergy = value;
  if (needUpdateLabel) WasChangeEnergyCount(true);
  // Reaching the maximum by any route through here forgets that the other games were opened.
  if (countEnergy >= GetMaxCountEnergy()) _wasOpenedMoreGames = false;
  Save(true);
}

void User::AddEnergy(int delta, bool needUpdateLabel) {
  // From 95, adding 20 gives 115 here, while IncrementEnergy would stop at 100.
  SetCountEnergy(countEnergy + delta, needUpdateLabel);
}

void User::IncrementEnergy(int delta, bool needUpdateLabel) {
  // The limit applies to the sum, so a bar already at 115 would be cut to 100. RegenerateEnergy
  // avoids that by returning early when the bar is full.
  SetCountEnergy(std::min(countEnergy + delta, GetMaxCountEnergy()), needUpdateLabel);
}

void User::DecrementCountEnergy(int delta, bool needUpdateLabel) {
  const int spent = Affordable(delta, countEnergy, "energy");
  ReportBalance("energy", countEnergy);
  countEnergy -= spent;
  if (countEnergy <= 0) Analytics().CustomEvent("out_of_energy");
  if (needUpdateLabel) WasChangeEnergyCount(true);
  // Passes the amount really taken, which is less than delta when the balance was short.
  OnDecrementEnergy.Raise(spent);
  Save(true);
}

// A full bar keeps the time it has gathered until energy is next spent.
void User::RegenerateEnergy(double deltaTime) {
  if (countEnergy >= GetMaxCountEnergy()) return;
  timeForEnergyRegenerate += deltaTime;
  if (timeForEnergyRegenerate < GetTimeToEnergyRegenerate()) return;
  // Pays for all whole periods at once, as a long absence can hold many. With 100 seconds gathered
  // and 150 more, 250 gives 2 points and keeps 10 seconds for the next. Points past the maximum
  // are dropped by IncrementEnergy.
  const int periods = ToInt(timeForEnergyRegenerate) / GetTimeToEnergyRegenerate();
  timeForEnergyRegenerate -= periods * GetTimeToEnergyRegenerate();
  IncrementEnergy(periods * GetCountEnergyRegenerate(), true);
}

double User::GetTimeToFullRegenerateEnergy() const {
  const int missing = GetMaxCountEnergy() - countEnergy;
  // With 97 energy and 30 seconds gathered, 3 points are missing: 3 * 120 - 30 = 330 seconds. A
  // bar at or above the maximum gives 0.
  return missing > 0 ? missing * GetTimeToEnergyRegenerate() - timeForEnergyRegenerate : 0;
}

void User::SwitchEnergyMultiplier() {
  // Steps 1, 2 and back to 1; a stored value above the maximum also returns to 1.
  energyMultiplier = energyMultiplier < maxEnergyMultiplier ? energyMultiplier + 1 : 1;
  OnSwitchEnergyMultiplier.Raise();
  Save(true);
}

void User::ApplyReward(const RewardData& reward, bool needUpdate) {
  switch (reward.TypeReward()) {
    case TypeReward::Crystals:
      return IncrementCountCrystals(reward.Count(), needUpdate);
    case TypeReward::Energy:
      // AddEnergy and not IncrementEnergy, so a reward is not lost on a full bar.
      return AddEnergy(reward.Count(), needUpdate);
    case TypeReward::Star:
      return IncrementCountStar(reward.Count(), needUpdate);
    default:
      return;
  }
}

void User::ApplyRewards(const RewardsData& rewardsData, bool needUpdate) {
  for (const RewardData& reward : rewardsData.Rewards()) ApplyReward(reward, needUpdate);
}

bool User::CheckBuyEnergy() const {
  return IsHaveFlag("buy_energy");
}

int User::GetCostPurchasingEnergyWithCoins() const {
  // The first refill costs nothing until the flag exists; the purchase counter matters only after
  // that.
  if (!CheckBuyEnergy()) return 0;
  const std::vector<int>& prices = Economy().BuyingEnergyForCoins;
  // The last price repeats once the list runs out: with three prices, counts 0, 1, 2 and 3 give
  // the first, second, third and third. The list must not be empty, or at() throws.
  return prices.at(std::min<size_t>(countEnergyPurchasesForCoins, prices.size() - 1));
}

void User::OnBuyingEnergyWithCoins() {
  // Only moves the price on; no crystals are taken and no energy is given here.
  ++countEnergyPurchasesForCoins;
  Save(true);
}

void User::RefreshCountEnergyPurchasesForCoins() {
  // With nothing to reset, no save is asked for.
  if (countEnergyPurchasesForCoins <= 0) return;
  countEnergyPurchasesForCoins = 0;
  Save(true);
}

void User::OnBuyingEnergyWithAdvertising() {
  // CheckAvailableBuyingEnergyWithAdvertising refuses until this time has counted down to zero.
  blockingTimeForEnergyPurchasesForAdvertising = Economy().TimeToBlockEnergyPurchasesForAdvertising;
  Save(true);
}

void User::SavePurchase(std::string sku) {
  latestPurchases.push_back(std::move(sku));
  // The eleventh purchase pushes out the oldest at the front, so the newest stays at the back,
  // where GetLastPurchaseSku looks.
  if (latestPurchases.size() > kCountLatestPurchases) latestPurchases.erase(latestPurchases.begin());
  Save(true);
}

std::string User::GetLastPurchaseSku() const {
  // Ask IsPayer first; without a purchase this asserts and gives an empty text.
  if (IsPayer()) return latestPurchases.back();
  shell::Log::Assert("The player has bought nothing");
  return {};
}

}  // namespace game::profile
