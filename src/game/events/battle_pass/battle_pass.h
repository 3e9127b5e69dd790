#pragma once

#include "game/prelude.h"
#include "game/profile/country_code.h"
#include "game/ui/dialogs/type_dialog.h"
#include "platform/date_time.h"

namespace game::board {
class ItemSettings;
}
namespace game::profile {
class RewardSettings;
}

namespace game::events {

class BattlePassChainSettings;
class BattlePassSettings;
struct BattlePassChainRewardsSettings;

// No pass is `Mini`.
NAMED_ENUM(TypeEvent, Christmas, EasterPreparations, FoolsKing, Mini, NewMoon, Halloween);

// A season of 21 days in which points climb a ladder of levels, called chains. Each completed chain pays a free reward
// and, with the golden pass, a golden one. The last is the main chain, whose golden reward repeats. The public fields
// are saved, and every operation that changes one asks for a write.
class BattlePass : public Object {
 public:
  // A finished pass still takes points and pays, until its end dialog has been seen.
  NAMED_MEMBER_ENUM(TypeState, Disable, Active, Finished);

  using RewardList = std::vector<Ref<profile::RewardSettings>>;

  // The names that set one season apart.
  struct Variant {
    TypeEvent type;
    // In analytics, and as the family of its dialogs in their queue.
    std::string_view key;
    // Its board items, without the level in front, and their group.
    std::string_view itemName;
    std::string_view groupName;
    std::string_view goldenPassSku;
    ui::TypeDialog infoDialog;
    ui::TypeDialog aboutDialog;
    ui::TypeDialog goldenPassDialog;
    ui::TypeDialog rewardDialog;
    ui::TypeDialog offerDialog;
    // What the end dialog says without rewards to take, and with some.
    int endTextId;
    int endRewardsTextId;
  };

  static void Describe(Fields<BattlePass>& fields);

  TypeState typeState = TypeState::Disable;
  bool needOpenInfoDialog = false;
  double remainingTime = 0;
  // Unused, but part of the saved format.
  int saveId = 0;
  int currentPoints = 0;
  // What the page last showed.
  int lastPoints = 0;
  bool isGoldPassPurchased = false;
  std::vector<int> freeRewardsTaken;
  std::vector<int> paidRewardsTaken;
  bool freeMainRewardTaken = false;
  int countTakenMainPaidReward = 0;
  int countEnergySpent = 0;
  // Owed to the main board: items or, for a season without any, points.
  int countItemsForGameField = 0;
  // What was last reported to analytics.
  int lastChainId = 0;
  int lastCountMainReward = 0;
  bool wasShownTutorialTakeFreeReward = false;
  bool wasShownTutorialBuyGoldenPass = false;
  bool wasShownTutorialUseItem = false;

  Event<> OnChangeState;
  Event<> OnChangeCurrentPoints;
  Event<> OnChangeGoldPassStatus;
  Event<> OnPassLevel;
  Event<> OnTakeReward;
  Event<> _OnIconFlyComplete;

  const Variant& GetVariant() const { return _variant; }
  TypeEvent GetTypeEvent() const { return _variant.type; }
  Ref<BattlePassSettings> GetBattlePassSettings() const;

  // ---- The season

  // Whether it may start, for this player and today.
  bool IsAvailable() const;
  virtual bool IsAvailable(int level, platform::DateTime date, profile::Christianity christianity) const = 0;
  void Generate();
  void UpdateTime(double deltaTime);
  void TryFinished();
  // Clears a finished season away.
  void TryDisable();
  void ForceDisable();

  TypeState GetTypeState() const { return typeState; }
  void SetTypeState(TypeState value);
  bool IsActive() const { return typeState != TypeState::Disable; }
  double GetRemainingTime() const { return remainingTime; }
  void SetRemainingTime(double value) { Change(remainingTime, value); }
  static double GetActiveTime() { return 21 * 24 * 60 * 60; }
  bool GetNeedOpenInfoDialog() const { return needOpenInfoDialog; }
  void SetNeedOpenInfoDialog(bool value) { Change(needOpenInfoDialog, value); }

  // ---- The days round a holiday on which its season may start; both ends count

  static platform::DateTime GetStartRangeDate(platform::DateTime eventDate);
  static platform::DateTime GetEndRangeDate(platform::DateTime eventDate);
  static bool IsInStartRange(platform::DateTime date, platform::DateTime eventDate);
  // From then on, a season that started would still run in the middle of the holiday's window.
  static platform::DateTime GetDeadZoneStartDate(platform::DateTime eventDate);

  // ---- Points. `byCurrentPoints` chooses the earned points over those that the page last showed.

  void AddPoints(int count);
  int GetPoints(bool byCurrentPoints) const { return byCurrentPoints ? currentPoints : lastPoints; }
  void SynchronizeValue() { Change(lastPoints, currentPoints); }
  int GetCurrentChainId(bool byCurrentPoints) const;
  // To reach the main chain is to complete it. -1 before the first chain is full.
  int GetLastCompletedChainId(bool byCurrentPoints) const;
  int GetCurrentPointsInChain(int chainId, bool byCurrentPoints) const;
  bool IsChainCompleted(int chainId, bool byCurrentPoints) const;
  bool IsAllSimpleChainsCompleted(bool byCurrentPoints) const;
  bool IsFinalChainId(int chainId) const { return chainId > GetLastSimpleChainId(); }
  int GetLastSimpleChainId() const;
  // The golden main rewards that wait, and the points towards the next one with what it costs.
  int GetCountMainPaidReward(bool byCurrentPoints) const;
  std::pair<int, int> GetProgressMainPaidReward(bool byCurrentPoints) const;
  int GetCostPassLevel(bool byCurrentPoints) const;
  // Buys the rest of the level in progress for crystals, or opens the store.
  void PassLevel();
  std::string GetNamePurchaseCoinsAfterPassLevel() const;

  // ---- Rewards

  RewardList GetAvailableRewardSettings() const;
  // What the golden pass pays now, or would if it were bought.
  RewardList GetAvailablePaidRewardSettings() const;
  int GetCountAvailableRewards() const;
  // Whether the player came far enough without the golden pass to be offered it once more at the end.
  bool DeservesClosingOffer() const;
  bool IsRewardTaken(int chainId, bool isFree) const;
  bool IsMainRewardTaken(bool isFree) const;
  // The caller checks that the reward is earned and not yet taken.
  void TakeReward(int chainId, bool isFree);
  void TakeMainReward(bool isFree);
  void IncrementTakenMainPaidRewardCount() { Change(countTakenMainPaidReward, countTakenMainPaidReward + 1); }
  bool GetIsGoldPassPurchased() const { return isGoldPassPurchased; }
  void SetIsGoldPassPurchased(bool value);

  // ---- Spent energy, and the board items that it earns

  void OnDecrementEnergy(int value);
  void CheckNeedAddEventObject();
  // False for a season whose points come straight from the generators.
  virtual bool HasBoardItems() const { return true; }
  bool IsHaveItemsForGameField() const { return countItemsForGameField > 0; }
  // Counts a merge; true for every second or third.
  bool ProbabilityItemForGameField();
  void DecrementItemForGameField();
  int GetCountItemsForGameField() const { return countItemsForGameField; }
  void SetCountItemsForGameField(int value) { Change(countItemsForGameField, value); }
  Ref<board::ItemSettings> GetItemSettingsForGameField() const;
  // How many icons fly when that item is used.
  int GetCountFxByItemName(const std::string& itemName) const;
  void OnIconFlyComplete() { _OnIconFlyComplete.Raise(); }

  // ---- The tutorial

  std::string GetItemNameInGameFieldForTutorial() const;
  std::string GetItemGroupNameInGameFieldForTutorial() const { return std::string(_variant.groupName); }
  bool GetWasShownTutorialTakeFreeReward() const { return wasShownTutorialTakeFreeReward; }
  void SetWasShownTutorialTakeFreeReward(bool value) { Change(wasShownTutorialTakeFreeReward, value); }
  bool GetWasShownTutorialBuyGoldenPass() const { return wasShownTutorialBuyGoldenPass; }
  void SetWasShownTutorialBuyGoldenPass(bool value) { Change(wasShownTutorialBuyGoldenPass, value); }
  bool GetWsShownTutorialUseItem() const { return wasShownTutorialUseItem; }
  void SetWsShownTutorialUseItem(bool value) { Change(wasShownTutorialUseItem, value); }

 protected:
  // The holiday seasons are for players above this level.
  static constexpr int kHolidayLevel = 112;

  explicit BattlePass(const Variant& variant) : _variant(variant) {}

  // That year's holiday, unless its window has closed by `date`.
  static platform::DateTime NextOf(platform::DateTime date, FunctionView<platform::DateTime(int)> holidayOfYear);

  virtual void OnGenerate() = 0;
  virtual void OnTryDisable() = 0;
  virtual void OnUnlockSimpleChain(int /*chainId*/) {}
  virtual void OnUnlockMainChain(int /*countMainReward*/) {}
  void Log(std::string_view message) const;
  void Assert(std::string_view message) const;

 private:
  using Entries = std::vector<const BattlePassChainRewardsSettings*>;

  static void Save();
  template <class T>
  static void Change(T& field, T value) {
    field = value;
    Save();
  }

  void ClearLadder();
  std::string GetItemName(int level) const;
  int GetNeedPoints(int chainId) const;
  // The points that are left once the chains before this one are paid for; negative until then.
  int GetPointsFromChain(int chainId, bool byCurrentPoints) const;
  Entries GetAvailableEntries(bool withFree, bool withPaid) const;
  void Pay(const BattlePassChainSettings& chain, bool isFree);

  Variant _variant;
  mutable Ref<BattlePassSettings> _battlePassSettings;
  int _needCountMerge = -1;
};

}  // namespace game::events
