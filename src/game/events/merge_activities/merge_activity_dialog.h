#pragma once

#include "game/ui/dialogs/closable_dialog.h"

namespace engine {
class ScrollView;
}
namespace game::board {
class Item;
}
namespace game::castle {
class StickersButton;
}
namespace game::ui {
class ActivityTimer;
class Counter;
class ProgressFilledRounded;
class ProgressLabel;
}  // namespace game::ui

namespace game::events {

class BoxItem;
class ChainData;
class EventGameField;
class KeyItem;
class MergeActivity;
class RewardPanel;
class Scenery;
class SlotItem;

// Where a merge activity is played: its board, the box that feeds it, and the row of slots that pay for new items. A
// dialog is made for each visit, and all that lasts is the activity's.
class MergeActivityDialog : public ui::ClosableDialog {
 public:
  static void Describe(Fields<MergeActivityDialog>& fields);

  using Dialog::Init;
  // With `needBlink`, closing it points out the activity's strip button.
  void Init(bool needBlink);

  Ref<MergeActivity> GetMergeActivity() const { return _activity; }
  Ref<events::EventGameField> EventGameField() const { return _eventGameField; }
  Ref<events::BoxItem> BoxItem() const { return _boxItem; }
  // Holds the items that are flying to the main board's box.
  Ref<SceneObject> DummyForItemsMainGameField() const { return _dummyForItemsMainGameField; }
  Ref<RewardPanel> RewardPanelPrefab() const { return _rewardPanelPrefab; }

  // Shows the box or, when that is empty, the play button. With `needUpdateContent` the box's picture is renewed.
  void UpdateBoxItemContent(bool smoothly, bool needUpdateContent);
  void OnClickBoxItem();

  // Offers `ForceMerge` when the board is stuck. That joins the two items of one chain that are nearest in level.
  void CheckNotMerge();
  void ForceMerge();

  // The festival's transition chain is complete: raises the stage, moves the board's items to the box, plays the key
  // and the tornado, and gives way to a new dialog with the new board.
  void TransitionToNextStage(int chainId, Ref<KeyItem> keyItem);

  bool Hide(bool needRemove) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void OnClickCloseButton() override;

 private:
  using Items = std::vector<Ref<board::Item>>;

  // About and notice draw over everything of this dialog's, moving items included.
  static void ShowOnTop(ui::Dialog& dialog);

  void Tick() override;
  void OnShownComplete() override;

  void InitGameField();
  void InitButtons();
  void InitSorting();
  bool IsBusy() const;
  void UpdateBoardInput();
  void OnChangeLastChance();
  void OpenAboutDialog();
  void OpenTreasuryDialog();
  void OpenStickersDialog();

  void BuildSlots();
  void CreateChain(Ref<ChainData> chain);
  void OnAddCreatedItem(bool smoothly);
  void UpdateSlots(bool smoothly);
  void UpdateProgressSlots(bool smoothly);
  void UpdateTreasureButtonCounter(bool smoothly);
  Ref<SlotItem> GetLastAvailableSlot() const;

  Items GetForceMergePair(const std::vector<std::string>& onlyMergeGroups) const;

  void InitStage();
  Items GetSweptItems() const;
  void TransitionItemsFromFieldToNextStage();
  void StartFlyKeyToTransitionItem(Ref<KeyItem> keyItem, float delay, Action onComplete);
  void StartTornadoEffect(Action onComplete);
  void StartTornadoEffect(Vec2 globalPosition, NodeRef parent);
  void StartTransition();

  Ref<ui::AnimatedButton> _aboutButton;
  Ref<ui::AnimatedButton> _playButton;
  Ref<ui::AnimatedButton> _treasuryButton;
  Ref<castle::StickersButton> _stickersButton;
  Ref<ui::Counter> _treasureButtonCounter;
  Ref<ui::ActivityTimer> _activityTimer;
  Ref<ScrollView> _slotsScrollRect;
  Ref<ui::ProgressFilledRounded> _slotsProgress;
  Ref<events::EventGameField> _eventGameField;
  Ref<events::BoxItem> _boxItem;
  Ref<SceneObject> _dummyForItemsMainGameField;
  Ref<ui::ProgressLabel> _fieldCounterProgressLabel;
  Ref<Scenery> _scenery;
  Ref<Canvas> _headerCanvas;
  Ref<Canvas> _slotsCanvas;
  Ref<Canvas> _othersCanvas;
  Ref<RewardPanel> _rewardPanelPrefab;

  Ref<MergeActivity> _activity;
  std::vector<Ref<SlotItem>> _slotItems;
  Tween _scrollLtd;
  bool _needBlinkIcon = false;
  // This visit is the last look after the end.
  bool _lastChange = false;
  bool _timeIsUp = false;
  bool _transitionNow = false;
};

}  // namespace game::events
