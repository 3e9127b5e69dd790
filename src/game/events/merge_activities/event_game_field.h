#pragma once

#include "game/board/game_field.h"

namespace game::events {

class MergeActivity;
class MergeActivityDialog;

// The board of a merge activity, which lives as long as the dialog that shows it. It is built from the activity's
// records or, the first time, from its layout, and writes itself back at every change. Tools and caskets found here
// belong to the main board, and are sent to its box.
//
// The dialog sets it up in this order: `ResizeBoard`, `SetMergeActivityDialog`, `Init`, `OnReadyForInteraction`.
class EventGameField : public board::GameField {
 public:
  void SetMergeActivityDialog(Ref<MergeActivityDialog> dialog) { _mergeActivityDialog = dialog; }
  void Init() override;
  Ref<MergeActivity> GetCurrentMergeActivity() const;

  void AddItemInMainGameField(Ref<board::Item> item);
  void CreateCustomBubble(int textId);

  bool CheckIsNewItem(Ref<board::Item> item) override;
  void Save() override;

 private:
  void WhenDestroyed() override;
  void InitLayers() override;
  void LoadGameField() override;
  void UpdateAfterLoad() override;

  void MarkForMainGameField(Ref<board::Item> item);
  void PutInBox(Ref<board::Item> item);

  Ref<MergeActivityDialog> _mergeActivityDialog;
  Ref<MergeActivity> _activity;
  int _boardEdition = 0;
};

}  // namespace game::events
