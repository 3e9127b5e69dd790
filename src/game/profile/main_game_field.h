#pragma once

#include "game/profile/documents/saved_document.h"

namespace game::profile::GameFields {

// The saved form of the board screen; not the board itself, which is `board::MainGameField`. The board, the storage,
// the bubbles and the event strip each keep their records here, as texts that this class does not look into. Nothing
// but `SetSaveId` asks for a save: the board screen does so once all of them have put in their part.
class MainGameField : public SavedDocument {
 public:
  using Texts = std::vector<std::string>;

  static constexpr std::string_view SaveKey = "main_game_field";

  static void Describe(Fields<MainGameField>& fields);
  static std::unique_ptr<MainGameField> Load();

  MainGameField();

  // Whether the board has been built from its starting layout.
  bool wasGenerated = false;
  Texts boxItems;
  Texts tasks;
  std::vector<int> probabilityPoolDifficultyTask;
  Texts academyTasks;
  Texts jumpingContestTournamentTasks;
  Texts gameField;
  int sizeStorage = 5;
  Texts storage;
  Texts bubbles;
  // Hashes of the kinds of item that the player has ever had, and of the stickers taken for them.
  Texts createdItems;
  Texts stickers;

  Event<> OnAddCreatedItem;
  Event<> OnTakeSticker;
  Event<> OnIncrementCountMergeActions;
  Event<> OnRefreshCountMergeActions;

  void ChangeSave(std::string saveStr) override;

  bool GetWasGenerated() const { return wasGenerated; }
  void SetWasGenerated(bool value) { wasGenerated = value; }
  const Texts& GetGameFieldData() const { return gameField; }
  void SetGameFieldData(Texts list) { gameField = std::move(list); }
  const Texts& GetBoxItemsData() const { return boxItems; }
  void SetBoxItemsData(Texts list) { boxItems = std::move(list); }
  const Texts& GetTasksData() const { return tasks; }
  void SetTasksData(Texts list) { tasks = std::move(list); }
  const std::vector<int>& GetProbabilityPoolDifficultyTask() const { return probabilityPoolDifficultyTask; }
  void SetProbabilityPoolDifficultyTask(std::vector<int> list) { probabilityPoolDifficultyTask = std::move(list); }
  const Texts& GetAcademyTasksData() const { return academyTasks; }
  void SetAcademyTasksData(Texts list) { academyTasks = std::move(list); }
  void ClearAcademyTasksData() { academyTasks.clear(); }
  const Texts& GetJumpingContestTournamentTasksData() const { return jumpingContestTournamentTasks; }
  void SetJumpingContestTournamentTaskData(Texts list) { jumpingContestTournamentTasks = std::move(list); }
  void ClearJumpingContestTournamentTaskData() { jumpingContestTournamentTasks.clear(); }
  int GetSizeStorage() const { return sizeStorage; }
  void SetSizeStorage(int size) { sizeStorage = size; }
  const Texts& GetStorageData() const { return storage; }
  void SetStorageData(Texts list) { storage = std::move(list); }
  const Texts& GetBubbleData() const { return bubbles; }
  void SetBubbleData(Texts list) { bubbles = std::move(list); }

  // True when the kind is new to the player.
  bool TryAddCreatedItem(std::string_view hash);
  bool CheckContainsCreatedItem(std::string_view hash) const;
  void TakeSticker(std::string_view hash);
  bool CheckContainsSticker(std::string_view hash) const;

  // Merges since the launch, or since a timed activity last started or ended. Not saved.
  int GetCountMergeActions() const { return _countMergeActions; }
  void IncrementCountMergeActions();
  void RefreshCountMergeActions();

 private:
  void WhenWritten() override;

  int _countMergeActions = 0;
};

}  // namespace game::profile::GameFields
