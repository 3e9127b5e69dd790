#pragma once

#include <algorithm>
#include <optional>

#include "game/side_events/journey/board_records.h"

namespace game::events {
class EventOfferSettings;
}

namespace game::side_events {

class BoardActivitySettings;

// What asking for a roll without a move leads to.
enum class ZeroRollAction { None, About, Offer };

// One run of a dice-board activity: its board, its chests, and the token's way round. A run can be generated, a roll
// applied and a run ended, but the activity is switched off: nothing starts it, counts it down or accepts a roll.
class BoardActivity : public Object {
 public:
  NAMED_MEMBER_ENUM(TypeState, Disable, AwaitingParticipation, Active, LastChance, Finished);

  static constexpr int MinimumLevel = 218;
  static constexpr double DurationHours = 48;
  static constexpr int StartingMoves = 3;

  static void Describe(Fields<BoardActivity>& fields);

  Event<> OnChangeState;
  Event<> OnChangeMoveCount;
  Event<> OnChangeBoard;
  Event<> OnChangeNeedOpenInfoDialog;

  // After creation or loading.
  void Init() { NormalizePendingRoll(); }
  void NormalizePendingRoll();

  // ---- Switched off. These are what a running activity would have to supply.

  virtual bool IsAvailable() const { return false; }
  bool IsActive() const { return false; }
  bool CanEarnMoves() const { return false; }
  bool CanPurchase() const { return false; }
  ZeroRollAction HandleZeroRollClick() { return ZeroRollAction::None; }
  void Generate() {}
  void Recover() {}
  void AcceptParticipation() {}
  void AddMoves(int /*count*/) {}
  void UpdateTime(double /*deltaTime*/, bool /*afterLoadGame*/, bool /*afterFocus*/) {}
  bool AddPurchasedMoves(const std::string& transactionId, int /*count*/) { return HasAppliedPurchase(transactionId); }
  // Both decline, and give no result. A number that no die shows throws.
  std::optional<BoardRollResult> TryRollDice(int number);
  std::optional<BoardRollResult> TryRoll();

  // ---- Settings

  Ref<BoardActivitySettings> GetSettings() const;
  Ref<events::EventOfferSettings> GetOfferSettings() const;
  int GetCountMovesByDifficultyTask(int difficulty) const;

  // ---- The run

  // Starts a new run. Faulty settings leave the old one as it is.
  void GenerateActivity();
  // Pays the pending roll, if there is one, and moves the token.
  bool ResolvePendingRoll();
  void CompleteRollPresentation() { _isPresenting = false; }
  bool IsRollInProgress() const { return _isPresenting || hasPendingRoll; }
  void SetAboutDialogOpen(bool value) { _zeroDialogOpen = value; }

  bool CloseLastChance();
  void TryDisable();
  void ForceDisable();

  bool HasAppliedPurchase(const std::string& transactionId) const;
  void SetPurchaseInProgress(bool value);
  bool IsPurchaseInProgress() const { return purchaseInProgress; }

  TypeState GetTypeState() const { return typeState; }
  const std::string& GetRunId() const { return runId; }
  int GetMoveCount() const { return moveCount; }
  double GetRemainingTime() const { return std::max(remainingTime, 0.0); }
  // 0 during the last chance, 1 after it, otherwise -1.
  int GetLastChance() const;
  bool GetNeedOpenInfoDialog() const { return needOpenInfoDialog; }
  void SetNeedOpenInfoDialog(bool value);
  bool GetNeedForceOpenDialog() const { return needForceOpenDialog; }
  void SetNeedForceOpenDialog(bool value);
  bool GetWasShownForceAboutDialog() const { return wasShownForceAboutDialog; }

  void Save();
  void NotifyAll();

  TypeState typeState = TypeState::Disable;
  std::string runId;
  double remainingTime = 0;
  bool participationAccepted = false;
  bool needOpenInfoDialog = false;
  bool needForceOpenDialog = false;
  bool wasShownForceAboutDialog = false;
  int moveCount = 0;
  // The token's cell.
  int position = 0;
  int keys = 0;
  int rollSequence = 0;
  std::vector<BoardCell> cells;
  std::vector<BoardChest> chests;
  std::vector<std::string> claimedChestIds;
  // Kept from run to run, so that no purchase counts twice.
  std::vector<std::string> purchaseReceipts;
  std::optional<BoardRollResult> pendingRoll;
  bool hasPendingRoll = false;
  std::vector<Vec2> route;

 private:
  bool IsBusy() const { return purchaseInProgress || IsRollInProgress(); }

  bool purchaseInProgress = false;
  bool _isPresenting = false;
  bool _zeroDialogOpen = false;
  mutable Ref<BoardActivitySettings> _settings;
};

// The dragon's walk round the castle, the only dice-board activity.
class CastleJourney : public BoardActivity {
 public:
  bool IsAvailable() const override { return false; }
};

}  // namespace game::side_events
