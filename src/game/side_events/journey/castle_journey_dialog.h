#pragma once

#include "engine/core/routine.h"
#include "game/side_events/journey/board_records.h"
#include "game/ui/dialogs/dialog.h"

namespace engine {
class Text;
}

namespace game::ui {
class ActivityTimer;
class ProgressFilledRounded;
class SimpleBubble;
}  // namespace game::ui

namespace game::side_events {

class BoardActivity;
class BoardCellView;
class CastleJourneyDice;
class CastleJourneyRewardPanel;

// The journey's board, with the dragon, the key track and the die. It asks the run for each roll and presents what
// comes of it; it pays nothing itself.
class CastleJourneyDialog : public ui::Dialog {
 public:
  static void Describe(Fields<CastleJourneyDialog>& fields);

  void Init() override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void OnChangeSafeArea(bool smoothly) override;
  void OnChangeCanvasSize() override { UpdateLayout(); }

  // Plays the die's prepared roll, then the walk, the prize and the chests. Clicks are refused meanwhile.
  Routine PresentRoll(BoardRollResult result);

 private:
  struct ChestView {
    Ref<Button> button;
    Ref<Text> threshold;
    Ref<SceneObject> checker;
  };

  void Tick() override;
  void WhenDestroyed() override;

  void PrepareViews();
  void CreateChestViews(const std::vector<BoardChest>& chests);
  void Refresh();
  void ShowKeys();
  float ShareOfTrack(int keys) const;
  void CalculateFieldBounds();
  void UpdateLayout();

  void Roll();
  void SetPresenting(bool value);
  void EndPresentation();
  Routine Hop(int cell);
  Routine PresentChestReward(int index);

  void OpenRewardsPanel(int index);
  void RemoveRewardsPanel();
  void ShowNoRollsBubble();
  void OpenAbout(float delay);
  void OpenOffer(float delay);
  void Close();

  Ref<ui::AnimatedButton> _closeButton;
  Ref<ui::AnimatedButton> _aboutButton;
  Ref<ui::AnimatedButton> _rollButton;
  Ref<ui::AnimatedButton> _offerButton;
  Ref<ui::ActivityTimer> _activityTimer;
  Ref<Text> _offerTime;
  Ref<ui::ProgressFilledRounded> _keyProgress;
  Ref<Text> _moveCount;
  Ref<Text> _keyCount;
  Ref<CastleJourneyDice> _dice;
  Ref<SceneObject> _field;
  Ref<SceneObject> _dragon;
  Ref<SceneObject> _background;
  Ref<SceneObject> _top;
  Ref<SceneObject> _bottom;
  Ref<SceneObject> _chestContainer;
  // In the order of the route. The first is copied when a run has more cells.
  std::vector<Ref<BoardCellView>> _cells;
  Ref<Button> _chestPrefab;
  Ref<Button> _finalChestPrefab;
  float _stepDuration = 0.22f;

  // False until `Init`.
  Ref<BoardActivity> _activity;
  std::vector<ChestView> _chestViews;
  Ref<CastleJourneyRewardPanel> _rewardsPanel;
  Ref<ui::SimpleBubble> _noRollsBubble;
  bool _presenting = false;
  Vec2 _lastLayoutSize;
  Rect _fieldBounds;
};

}  // namespace game::side_events
