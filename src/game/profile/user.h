#pragma once

#include "game/profile/documents/timed_document.h"

namespace game::castle {
class LocationObjectSettings;
}
namespace game::hud {
class DailyRewards;
class DailyTasks;
}  // namespace game::hud
namespace game::side_events {
class Academy;
class BalloonAdventure;
}  // namespace game::side_events
namespace game::store {
class OfferOfTheDay;
class Offers;
class SaleData;
}  // namespace game::store

namespace game::profile {

namespace GameFields {
class MainGameField;
}
class InternetUserData;
class RewardData;
class RewardsData;

// A named fact or small counter. Many flags say all they have to by existing.
struct FlagInfo {
  static void Describe(Fields<FlagInfo>& fields);

  std::string _name;
  std::string _value;
};

// The player's profile: balances, progress, flags, settings and timers, with the records that other features keep in
// it. Its time step is also the clock of everything on the main board. `Player()` is the short way to it.
//
// The fields are the saved document. Read them freely, but change them through the operations, which raise the events
// and ask for the save.
class User : public TimedDocument {
 public:
  static constexpr std::string_view SaveKey = "profile";
  static constexpr int maxEnergyMultiplier = 2;

  static void Describe(Fields<User>& fields);
  static std::unique_ptr<User> Load();

  User();
  ~User() override;

  std::string gameVersion;
  // A hundred times the location's number, plus the objects built there.
  int userLevel = 100;
  int countGameLaunches = 0;
  int currentVersionGame = -1;
  bool soundEnabled = true;
  bool musicEnabled = true;
  bool vibrationEnabled = false;
  bool helpEnabled = true;
  int currentLocationId = 1;
  int countCrystals = 0;
  int countStar = 0;
  int countEnergy = 100;
  int energyMultiplier = 1;
  double delayBetweenShortActivities = 0;
  double delayBetweenMiddleActivities = 0;
  double delayBetweenLongActivities = 0;
  // Counts up to the next reset of the energy price, which comes every twelve hours.
  double timer43200 = 0;
  // Gathered towards the next point of energy.
  double timeForEnergyRegenerate = 0;
  double advertisingCoolDownForInfoPanel = 0;
  double blockingTimeForEnergyPurchasesForAdvertising = 0;
  int countEnergyPurchasesForCoins = 0;
  int counterInterstitial = 0;
  int countShowRateDialog = 0;
  double playTimeFromStartGame = 0;
  double playTimeFromStartLocation = 0;
  int countCompleteTasks = 0;
  // 1 in the group that would get banners, 0 outside it, -1 until that is decided.
  int needShowBanner = -1;
  // Product ids, oldest first.
  std::vector<std::string> latestPurchases;
  std::vector<FlagInfo> flags;
  // These are never empty.
  std::shared_ptr<profile::InternetUserData> internetUserData;
  std::shared_ptr<hud::DailyRewards> dailyRewards;
  std::shared_ptr<hud::DailyTasks> dailyTasks;
  std::shared_ptr<side_events::BalloonAdventure> balloonAdventure;
  std::shared_ptr<side_events::Academy> academy;
  std::shared_ptr<store::Offers> offers;
  std::shared_ptr<store::SaleData> saleData;
  std::shared_ptr<store::OfferOfTheDay> offerOfTheDay;

  // The flag's name; empty when all were cleared.
  Event<const std::string&> OnChangeFlag;
  Event<> OnChangeUserLevel;
  Event<const std::string&> OnAddLocationObject;
  Event<> OnChangedEnableMusic;
  Event<> UnlockedPurchaseOfEnergyForAdvertising;
  // The argument of these three is `smoothly`.
  Event<bool> OnChangeEnergyCount;
  Event<bool> OnChangeCrystalsCount;
  Event<bool> OnChangeStarCount;
  // The energy spent, and the stars gained.
  Event<int> OnDecrementEnergy;
  Event<int> OnIncrementCountStart;
  Event<> OnSwitchEnergyMultiplier;
  Event<> OnChangeAdvertisingCoolDownForInfoPanel;
  // Seconds, `afterLoadGame`, `afterFocus`.
  Event<double, bool, bool> OnUpdateTime;

  // ---- The document

  // Applies the time away, loads the board record and starts the sub-records. `Player()` must already give this object.
  void Init();
  void OnUpdate() override;
  void OnGameFocus(bool hasFocus) { OnApplicationFocus(hasFocus); }
  // Removes the board record too.
  void RemoveSave() override;
  bool IsSaveAvailableForCloud() const { return _wasInitialized; }

  GameFields::MainGameField& GetMainGameField() const;
  profile::InternetUserData& InternetUserData() const { return *internetUserData; }
  hud::DailyRewards& DailyRewards() const { return *dailyRewards; }
  hud::DailyTasks& DailyTasks() const { return *dailyTasks; }
  side_events::BalloonAdventure& BalloonAdventure() const { return *balloonAdventure; }
  side_events::Academy& Academy() const { return *academy; }
  store::Offers& Offers() const { return *offers; }
  store::SaleData& SaleData() const { return *saleData; }
  store::OfferOfTheDay& OfferOfTheDay() const { return *offerOfTheDay; }

  // ---- Settings and counters

  bool GetEnableSound() const { return soundEnabled; }
  void SetEnableSound(bool enable);
  bool GetEnableMusic() const { return musicEnabled; }
  void SetEnableMusic(bool enable);
  bool GetEnableVibration() const { return vibrationEnabled; }
  void SetEnableVibration(bool enable);
  bool GetEnableHelp() const { return helpEnabled; }
  void SetEnableHelp(bool enable);
  int GetCountGameLaunches() const { return countGameLaunches; }
  void IncrementCountGameLaunches();
  int GetLastVersionGame() const { return currentVersionGame; }
  void SetNewVersionGame(int version);
  int GetCountShowRateDialog() const { return countShowRateDialog; }
  void IncrementCountShowRateDialog();
  int GetCountCompleteTasks() const { return countCompleteTasks; }
  void IncrementCountCompleteTasks();
  int GetNeedShowBanner() const { return needShowBanner; }
  void SetNeedShowBanner(int value);
  // Not saved, and forgotten when the energy is full again.
  bool GetWasOpenedMoreGames() const { return _wasOpenedMoreGames; }
  void WasOpenedMoreGames() { _wasOpenedMoreGames = true; }

  // ---- Balances. Without `needUpdateLabel` the panels are not told; the caller does that with `WasChange...` once its
  // icons have flown in.

  int GetCountCrystals() const { return countCrystals; }
  // Plays the refusal sound when there are too few.
  bool IsHaveCountCrystals(int count) const;
  void SetCountCrystals(int count, bool needUpdateLabel);
  void IncrementCountCrystals(int delta, bool needUpdateLabel);
  void DecrementCountCrystals(int delta, std::string_view purchaseName, bool needUpdateLabel);
  void WasChangeCrystalsCount(bool smoothly) { OnChangeCrystalsCount.Raise(smoothly); }

  int GetCountStar() const { return countStar; }
  bool IsHaveCountStar(int count) const { return countStar >= count; }
  void SetCountStar(int count, bool needUpdateLabel);
  void IncrementCountStar(int delta, bool needUpdateLabel);
  void DecrementCountStar(int delta, bool needUpdateLabel);
  void WasChangeStarCount(bool smoothly) { OnChangeStarCount.Raise(smoothly); }
  void WasOnIncrementCountStart(int count) { OnIncrementCountStart.Raise(count); }

  static constexpr int GetMaxCountEnergy() { return 100; }
  // So many points come back every so many seconds.
  static constexpr int GetCountEnergyRegenerate() { return 1; }
  static constexpr int GetTimeToEnergyRegenerate() { return 120; }
  int GetCountEnergy() const { return countEnergy; }
  bool IsHaveCountEnergy(int count) const { return countEnergy >= count; }
  void SetCountEnergy(int value, bool needUpdateLabel);
  // `AddEnergy` may pass the maximum; `IncrementEnergy` ends at or below it.
  void AddEnergy(int delta, bool needUpdateLabel);
  void IncrementEnergy(int delta, bool needUpdateLabel);
  void DecrementCountEnergy(int delta, bool needUpdateLabel);
  void WasChangeEnergyCount(bool smoothly) { OnChangeEnergyCount.Raise(smoothly); }
  // Seconds until the next point, and until the maximum.
  double GetTimeForEnergyRegenerate() const { return GetTimeToEnergyRegenerate() - timeForEnergyRegenerate; }
  double GetTimeToFullRegenerateEnergy() const;
  int GetEnergyMultiplier() const { return energyMultiplier; }
  void SwitchEnergyMultiplier();

  // Crystals, energy and stars. The other kinds are left to the features that own them.
  void ApplyReward(const RewardData& reward, bool needUpdate);
  void ApplyRewards(const RewardsData& rewardsData, bool needUpdate);

  // ---- Purchases

  // Whether the first refill, which is free, has been had.
  bool CheckBuyEnergy() const;
  int GetCostPurchasingEnergyWithCoins() const;
  void OnBuyingEnergyWithCoins();
  void RefreshCountEnergyPurchasesForCoins();
  void OnBuyingEnergyWithAdvertising();
  bool CheckAvailableBuyingEnergyWithAdvertising() const { return blockingTimeForEnergyPurchasesForAdvertising <= 0; }
  double GetBlockingTimeForEnergyPurchasesForAdvertising() const {
    return blockingTimeForEnergyPurchasesForAdvertising;
  }

  void SavePurchase(std::string sku);
  bool IsPayer() const { return !latestPurchases.empty(); }
  std::string GetLastPurchaseSku() const;

  // ---- Flags. A missing one reads as the empty text or 0.

  // Null when there is none; valid until the flags next change.
  const FlagInfo* GetFlag(std::string_view name) const;
  // True whatever the value, "False" included.
  bool IsHaveFlag(std::string_view name) const { return GetFlag(name) != nullptr; }
  std::string GetFlagString(std::string_view name) const;
  int GetFlagInt(std::string_view name) const;
  float GetFlagFloat(std::string_view name) const;
  void SetFlag(std::string_view name, std::string_view value = {});
  void SetFlag(std::string_view name, const char* value) { SetFlag(name, std::string_view(value)); }
  void SetFlag(std::string_view name, bool value);
  void SetFlag(std::string_view name, int value);
  void SetFlag(std::string_view name, float value);
  // Both give the sum.
  int AddDeltaToFlag(std::string_view name, int delta);
  float AddDeltaToFlag(std::string_view name, float delta);
  void ClearFlag(std::string_view name);
  void ClearAllFlag();

  // ---- Timers, in seconds

  void UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus) override;

  double GetAdvertisingCoolDownForInfoPanel() const { return advertisingCoolDownForInfoPanel; }
  void SetAdvertisingCoolDownForInfoPanel(double value);
  double GetDelayBetweenShortActivity() const { return delayBetweenShortActivities; }
  void SetDelayBetweenShortActivity(double value);
  double GetDelayBetweenMiddleActivity() const { return delayBetweenMiddleActivities; }
  void SetDelayBetweenMiddleActivity(double value);
  double GetDelayBetweenLongActivity() const { return delayBetweenLongActivities; }
  void SetDelayBetweenLongActivity(double value);
  double GetPlayTimeFromStartGame() const { return playTimeFromStartGame; }
  double GetPlayTimeFromStartLocation() const { return playTimeFromStartLocation; }
  void SendPropertyPlayTime() const;
  void SendEventPlayTime() const;

  // Single steps of `UpdateTime`.
  void UpdateBlockingTimeForEnergyPurchasesForAdvertising(double deltaTime);
  void UpdateAdvertisingCoolDownForInfoPanel(double deltaTime);
  void UpdateDelayBetweenShortActivity(double deltaTime);
  void UpdateDelayBetweenMiddleActivity(double deltaTime);
  void UpdateDelayBetweenLongActivity(double deltaTime);
  void UpdatePlayTime(double deltaTime);

  // ---- Level and locations

  int GetUserLevel() const { return userLevel; }
  void SetUserLevel(int value);
  void SendUserLevel() const;
  void IncrementUserLevel();
  void UpdateUserLevelAfterTransitionLocation();

  // Mends a stored id that is out of range.
  int GetCurrentLocationId();
  void SetCurrentLocationId(int locationId);
  bool CheckAvailableNextLocation();
  bool IsLocationWasCompleted(int locationId) const;
  void SetLocationCompleted(int locationId);
  bool IsCurrentLocationComplete();
  bool IsLastLocationComplete();
  bool IsLocationWasComingSoon(int locationId) const;
  void SetLocationComingSoon(int locationId);
  bool IsLocationRewardsReceived(int locationId, int rewardId) const;
  void SaveRewardsForBuild(int locationId, int rewardId);
  void SaveSpecialStayLocationObject(int locationId, std::string_view objectName, std::string_view stayName);
  bool IsHaveSpecialStayLocationObject(int locationId, std::string_view objectName) const;
  std::string GetSpecialStayLocationObject(int locationId, std::string_view objectName) const;

  // Pays the stars and records the build; false when there are too few.
  bool BuildObject(const castle::LocationObjectSettings& settings);
  // For free, and without telling the tutorial.
  void ForceBuildObject(const castle::LocationObjectSettings& settings);
  void SaveBuildLocationObject(const castle::LocationObjectSettings& settings);
  void RemoveBuildFlag(const castle::LocationObjectSettings& settings);

 private:
  void ReportBalance(std::string_view property, int balance) const;
  void RegenerateEnergy(double deltaTime);
  void UpdateEnergyPricePeriod(double deltaTime);

  std::unique_ptr<GameFields::MainGameField> _mainGameField;
  bool _wasInitialized = false;
  bool _wasOpenedMoreGames = false;
};

}  // namespace game::profile

namespace game {

// The profile of the running game. Throws when there is none.
profile::User& Player();

}  // namespace game
