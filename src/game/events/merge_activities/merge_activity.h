#pragma once

#include "game/events/merge_activities/merge_activities_settings.h"
#include "game/events/treasury/treasury_settings.h"
#include "game/side_events/stickers/type_mode.h"
#include "game/ui/dialogs/type_dialog.h"

namespace game::board {
class GameFieldSettings;
}

namespace game::events {

// A week-long event on a small board of its own. Orders and spent energy fill its box with items; creating the target
// of a chain for the first time opens that chain's reward and its row of the treasury. When time is up the player has
// one last look, the end dialog pays what is left, and everything is cleared for the next run.
class MergeActivity : public Object {
 public:
  static void Describe(Fields<MergeActivity>& fields);

  NAMED_MEMBER_ENUM(TypeState, Disable, Active, Finished);

  // The values of `lastChance`.
  static constexpr int kNoLastChance = -1;
  static constexpr int kLastChanceOwed = 0;
  static constexpr int kLastChanceUsed = 1;

  static constexpr int FirstTreasuryActivityChainIndex = 2;

  // What tells the activities apart.
  struct Variant {
    // In resource paths: "SummerHarvest".
    std::string_view name;
    // In item names, analytics, advertisement placements and the dialog queue: "summer_harvest".
    std::string_view key;
    std::string_view logPrefix;
    ui::TypeDialog dialog;
    ui::TypeDialog aboutDialog;
    ui::TypeDialog infoDialog;
    ui::TypeDialog rewardDialog;
    ui::TypeDialog stickersDialog;
    side_events::Stickers::TypeMode stickersMode;
    // How far above the dialog's own drawing order its header draws.
    int headerOrder = 20;
  };

  TypeState typeState = TypeState::Disable;
  bool needOpenInfoDialog = false;
  double remainingTime = 0;
  bool wasGeneratedGameField = false;
  int decrementCountEnergy = 0;
  std::vector<int> givenChains;
  // A shuffle bag of indices into the extra rewards.
  std::vector<int> poolAdditionalRewards;
  bool wasTakenFinalRewardForStickers = false;
  bool wasBuyTreasury = false;
  std::vector<int> takenFreeRewardsFromTreasury;
  std::vector<int> takenPaidRewardsFromTreasury;
  int lastChance = kNoLastChance;
  // Item records. The box has the newest first, and gives out the oldest.
  std::vector<std::string> boxItems;
  std::vector<std::string> gameField;
  // Item hashes.
  std::vector<std::string> createdItems;
  std::vector<std::string> stickers;

  Event<> OnChangeState;
  Event<> OnChangeBoxItems;
  Event<> OnAddCreatedItem;
  Event<> OnTakeSticker;
  Event<> OnChangeLastChance;

  const Variant& GetVariant() const { return _variant; }
  Ref<MergeActivitiesSettings> GetMergeActivitiesSettings() const;
  Ref<board::ItemSettings> GetStartingItemSettings() const;
  // The template of the chain's slot, for the activity's dialog and the treasury.
  std::string GetSlotPath(const ChainData& chain) const;
  virtual bool CheckAvailableByStage(const ChainData& /*chain*/) const { return true; }

  void Log(std::string_view text) const;
  void Assert(std::string_view text) const;

  // ---- Life

  bool IsAvailable() const;
  // Also while it waits for its end dialog.
  bool IsActive() const { return typeState != TypeState::Disable; }
  TypeState GetTypeState() const { return typeState; }
  void Generate();
  void UpdateTime(double deltaTime);
  void TryLastChance();
  int GetLastChance() const { return lastChance; }
  void SetLastChance(int value);
  void TryFinished();
  void TryDisable();

  bool GetNeedOpenInfoDialog() const { return needOpenInfoDialog; }
  void SetNeedOpenInfoDialog(bool value) { needOpenInfoDialog = value; }
  double GetRemainingTime() const { return remainingTime; }
  void SetRemainingTime(double value) { remainingTime = value; }

  // ---- The box

  void AddItemDataInBoxItems(std::string record);
  void RemoveLastItemInBox();
  // The next one out; empty when there is none.
  std::string GetLastItemInBoxItems() const { return boxItems.empty() ? "" : boxItems.back(); }
  int GetCountItemsInBoxItems() const { return static_cast<int>(boxItems.size()); }
  // Items in flight count.
  bool IsHaveItemsInBoxItems() const { return !boxItems.empty() || !_attachItemsData.empty(); }

  // An item that is flying to the box is owned already: every write moves it in, so a flight cut short delivers too.
  void AddAttachItemData(std::string record);
  bool IsContainsAttachItemData(std::string_view record) const;
  void RemoveAttachItemData(std::string_view record);
  // The end of a flight: moves the record into the box, unless a write has done so meanwhile.
  void LandAttachItemData(const std::string& record);
  void PrepareForSaveBoxItems();
  void PrepareForSave() { PrepareForSaveBoxItems(); }

  // ---- The board

  virtual Ref<board::GameFieldSettings> GetGameFieldSettings() const;
  bool GetWasGeneratedGameField() const { return wasGeneratedGameField; }
  void SetWasGeneratedGameField(bool value) { wasGeneratedGameField = value; }
  const std::vector<std::string>& GetGameFieldData() const { return gameField; }
  void SetGameFieldData(std::vector<std::string> records) { gameField = std::move(records); }
  // Changes whenever the saved board is dropped, by which a board that is still on show knows that it is out of date.
  int GetBoardEdition() const { return _boardEdition; }
  // The time that the board's items have yet to be told of.
  double GetDeltaTimeForItems() const { return _deltaTimeForItems; }
  void ClearDeltaTimeForItems() { _deltaTimeForItems = 0; }

  // ---- Created items, chains and stickers

  bool TryAddCreatedItem(const std::string& hash);
  bool CheckContainsCreatedItem(std::string_view hash) const;
  bool IsTargetCreated(const ChainData& chain) const;
  void AddGivenChain(int id);
  bool CheckContainsInGivenChain(int id) const;

  void TakeSticker(const std::string& hash);
  bool CheckContainsSticker(std::string_view hash) const;
  bool GetWasTakenFinalRewardForStickers() const { return wasTakenFinalRewardForStickers; }
  void SetWasTakenFinalRewardForStickers(bool value);

  // ---- Extra items for spent energy

  void TryGiveAdditionalRewards();
  // None when no entry has any weight.
  Ref<profile::RewardItemSettings> GetAdditionalRewardItemSettings();
  void BuildPool();

  // ---- The treasury. An id is the index of one of the activity's chains.

  static Ref<TreasurySettings> GetTreasurySettings();
  bool GetWasBuyTreasury() const { return wasBuyTreasury; }
  void SetWasBuyTreasury(bool value);
  void AddTakenFreeRewardsFromTreasury(int id);
  void AddTakenPaidRewardsFromTreasury(int id);
  void ClearTakenRewardsFromTreasury();
  bool CheckContainsInTakenFreeRewardsFromTreasury(int id) const;
  bool CheckContainsInTakenPaidRewardsFromTreasury(int id) const;

  // The last chain that has a row, and the last such one that the player can have reached. Below the first without any.
  int GetLastTreasuryActivityChainIndex() const;
  int GetLastAvailableTreasuryActivityChainIndex() const;
  bool CheckTreasuryChainIsOpened(int id, const ChainData& chain) const;
  // Whether the item of that reward belongs on the activity's own board.
  bool IsActivityItem(const profile::RewardItemSettings& reward) const;
  bool CheckTreasuryRewardsContainsNotActivityItem(const TreasuryRewards& rewards) const;
  bool CheckFreeTreasuryRewardIsAdvertising(const TreasuryChainSettings& treasuryChain, bool isLastFreeReward) const;
  int GetCountAvailableTreasuryRewards() const;
  // The sides that are open and unclaimed, except those that cost an advertisement.
  void ForEachAvailableTreasuryRewards(FunctionView<void(const TreasuryRewards&)> action) const;

  // ---- What the end dialog pays

  // One entry for each item that goes to the main board.
  std::vector<Ref<board::ItemSettings>> GetRewardsFromGameFieldAndBoxItems() const;
  std::vector<Ref<profile::RewardSettings>> GetRewardSettings() const;

 protected:
  explicit MergeActivity(const Variant& variant) : _variant(variant) {}

  // Both tell the scheduler.
  virtual void OnGenerate() = 0;
  virtual void OnDisable() = 0;
  // Forgets the run that has ended.
  virtual void Clear();

  // Sends the analytics event of that name, after the activity's key.
  void Report(std::string_view what) const;
  std::string GetDataPath(std::string_view name) const;
  void DropBoard();
  static void Save();

 private:
  void SetTypeState(TypeState value);
  void AddStartingItems();
  void CheckUnlockSlot(const std::string& hash) const;
  void OnUnlockSlot(std::string_view parameterName, int value) const;
  void OnFinished() const { Report("end"); }
  std::vector<int> GetOpenedTreasuryChains() const;

  Variant _variant;
  double _deltaTimeForItems = 0;
  int _boardEdition = 0;
  std::vector<std::string> _attachItemsData;
  mutable Ref<MergeActivitiesSettings> _mergeActivitiesSettings;
};

}  // namespace game::events
