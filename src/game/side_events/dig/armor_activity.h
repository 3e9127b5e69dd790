#pragma once

#include "game/side_events/dig/armor_item_data.h"
#include "game/side_events/dig/armor_settings.h"

namespace game::side_events {

// A two-day hunt for pieces of armour, hidden under the shields of a series of boards. Orders earn moves, and a move
// breaks one shield. It ends with the last board or, after one last look, with its time; the end notice then clears it
// for the next run.
class ArmorActivity : public Object {
 public:
  static void Describe(Fields<ArmorActivity>& fields);

  NAMED_MEMBER_ENUM(TypeEvent, Dig);
  NAMED_MEMBER_ENUM(TypeState, Disable, Active, Finished);

  // The values of `lastChance`.
  static constexpr int kNoLastChance = -1;
  static constexpr int kLastChanceOwed = 0;
  static constexpr int kLastChanceUsed = 1;

  TypeState typeState = TypeState::Disable;
  bool needOpenInfoDialog = false;
  // Never set, but part of the document.
  bool needForceOpenDialog = false;
  // Goes below 0 while the last look is owed.
  double remainingTime = 0;
  int boardId = 0;
  int moveCount = 0;
  int lastChance = kNoLastChance;
  bool isFullyCompleted = false;
  bool wasGeneratedGameField = false;
  bool wasShownForceAboutDialog = false;
  // The pieces of the current board, and its item records.
  ArmorItems armorItems;
  std::vector<std::string> gameField;

  Event<> OnChangeState;
  Event<> OnChangeMoveCount;
  Event<> OnChangeFoundItems;
  Event<> OnChangeNeedOpenInfoDialog;
  Event<> OnChangeLastChance;

  virtual TypeEvent GetTypeEvent() const = 0;
  virtual bool IsAvailable() const = 0;
  // The player has seen the end notice.
  virtual void TryDisable() = 0;
  virtual Ref<ArmorSettings> GetArmorSettings() const = 0;

  // ---- Life

  // Also while it waits for its end notice.
  bool IsActive() const { return typeState != TypeState::Disable; }
  TypeState GetTypeState() const { return typeState; }
  void Generate();
  void UpdateTime(double deltaTime);
  double GetRemainingTime() const { return remainingTime; }
  void SetRemainingTime(double value) { remainingTime = value; }
  bool GetNeedOpenInfoDialog() const { return needOpenInfoDialog; }
  void SetNeedOpenInfoDialog(bool value);
  int GetLastChance() const { return lastChance; }
  // `kLastChanceUsed` finishes the activity.
  void SetLastChance(int value);
  bool GetIsFullyCompleted() const;
  void ForceDisable();
  // After loading: a damaged document may name a board before the first, and the dig then goes on from the first.
  void RepairAfterLoad();

  // ---- Moves

  int GetMoveCount() const { return moveCount; }
  void SetMoveCount(int value);
  void IncrementMoveCount(int delta) { SetMoveCount(moveCount + delta); }
  void DecrementMoveCount();
  // Whether the rules have been shown to a player who ran out of moves.
  bool GetWasShownForceAboutDialog() const { return wasShownForceAboutDialog; }
  void SetWasShownForceAboutDialog(bool value);

  // ---- Boards

  int GetBoardId() const { return boardId; }
  int GetAllCountBoards() const;
  bool IsLastBoard() const { return boardId >= GetAllCountBoards() - 1; }
  Ref<ArmorBoardSettings> GetCurrentBoard() const { return GetArmorSettings()->GetBoardById(boardId); }
  void MoveToNextBoard();
  bool GetWasGeneratedGameField() const { return wasGeneratedGameField; }
  void SetWasGeneratedGameField(bool value) { wasGeneratedGameField = value; }
  const std::vector<std::string>& GetGameFieldData() const { return gameField; }
  void SetGameFieldData(std::vector<std::string> records) { gameField = std::move(records); }
  // The time that the board's items have yet to be told of.
  double GetDeltaTimeForItems() const { return _deltaTimeForItems; }
  void ClearDeltaTimeForItems() { _deltaTimeForItems = 0; }

  // ---- Pieces

  const ArmorItems& GetArmorItems() const { return armorItems; }
  ArmorItems GetArmorItemsByPathToSlot(std::string_view pathToSlot) const;
  // Ignores a piece of another board.
  void FoundItem(const std::shared_ptr<ArmorItemData>& piece);
  int GetCountFoundArmorItems() const { return CountFound(armorItems); }
  bool CheckAllArmorItemsFound() const { return GetCountFoundArmorItems() == std::ssize(armorItems); }

 protected:
  virtual void OnGenerate() = 0;
  virtual void OnFinished() = 0;
  virtual void Assert(std::string_view message) const = 0;

  // Forgets the run.
  void Refresh();
  void SetTypeState(TypeState value);

 private:
  static void Save();
  void GenerateArmorItems();
  void DropBoard();
  void TryLastChance();
  void TryFinished();
  bool CheckIsFullyCompleted() const;

  double _deltaTimeForItems = 0;
};

}  // namespace game::side_events
