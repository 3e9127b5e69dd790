#pragma once

#include "game/events/merge_activities/merge_activity.h"

namespace game::events {

// The merge activity that is played in stages, each on a fresh and larger board. Creating the target of a transition
// chain opens the next one.
class MinstrelFestival : public MergeActivity {
 public:
  static void Describe(Fields<MinstrelFestival>& fields);

  MinstrelFestival();

  // 0 while the festival is not running.
  int stage = 0;
  // Set when the dialog is about to be reopened on the next stage, and cleared by that dialog. Not saved.
  bool wasTransitionToNextStage = false;

  static int GetMaxStage() { return 3; }
  int GetStage() const { return stage; }
  void SetStage(int value);
  void IncrementStage() { SetStage(stage + 1); }
  // Drops the saved board, so that the next one is built from the stage's layout. The open board saves no more.
  void RefreshBoard();

  Ref<board::GameFieldSettings> GetGameFieldSettings() const override;
  bool CheckAvailableByStage(const ChainData& chain) const override { return stage >= chain.availableAfterStage; }

 private:
  void OnGenerate() override;
  void Clear() override;
  void OnDisable() override;
};

}  // namespace game::events
