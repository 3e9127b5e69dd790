#pragma once

#include "game/ui/dialogs/dialog.h"

namespace engine {
class Text;
}
namespace game::hud::ChestReward {
class BoxItem;
}
namespace game::ui {
class ActivityTimer;
class ProgressFilledRounded;
class ProgressLabel;
class UserAvatar;
class UserAvatarSearchFx;
}  // namespace game::ui

namespace game::tournaments {

class ArchersTournamentRewardPanel;
class WinRewardItem;

// The archers duel: the two duellists with their stars, the stage's chest, and the track of wins. The opener calls one
// of the three `Init` forms before showing it.
class ArchersTournamentDialog : public ui::Dialog {
 public:
  static void Describe(Fields<ArchersTournamentDialog>& fields);

  // Looks for the opponent, and then turns into the running duel.
  void InitSearch();
  void InitDefault();
  // The result. A win is paid here, before anything is shown.
  void InitWinLose();

  bool Hide(bool needRemove) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void OnClickCloseButton() override;

  // Where the duellists, the chest and the milestones are in the drawing order.
  int _shiftRenderOrderForFirstLayer = 300;
  int _shiftRenderOrderForSecondLayer = 200;
  int _shiftRenderOrderForThirdLayer = 100;

 private:
  enum class TypeState { Search, Default, WinLose };

  void Tick() override;
  void OnShownComplete() override { UpdateStateDialog(); }

  void InitBase(TypeState typeState);
  void InitSorting();
  Ref<ui::UserAvatar> CreateAvatar(Ref<SceneObject> dummy, std::string_view personName, int orientation) const;
  void BuildAvatars();
  void BuildWinRewardItem();
  // From the values that were shown last.
  void ShowDuel();
  void FollowDuel();
  void RevealOpponent();
  void SwitchToDefault();

  void ShowPersons();
  void HidePersons();
  void SetButtonsShown(bool isShown, bool smoothly);
  void SetProgressBarShown(bool isShown, bool smoothly, Action onComplete = {});
  void SetWinLoseTextShown(bool isShown, bool smoothly, Action onComplete = {});

  // Plays what has changed; if it cannot yet, as soon as it can.
  void UpdateStateDialog();
  void UpdateScores(bool smoothly, Action onComplete = {});
  void UpdateWinProgress(bool smoothly);
  void UpdateWinRewardTake(bool smoothly);
  void CompleteUpdate();
  void UpdateWinner(Action onComplete);

  void ClickByContinueButton();
  void ClickByMainReward();

  Ref<SceneObject> _leftAvatarDummy;
  Ref<SceneObject> _rightAvatarDummy;
  Ref<ui::AnimatedButton> _closeButton;
  Ref<ui::AnimatedButton> _aboutButton;
  Ref<ui::AnimatedButton> _continueButton;
  Ref<SceneObject> _progressBar;
  Ref<ui::ActivityTimer> _activityTimer;
  Ref<ui::ProgressFilledRounded> _realProgressFilledRounded;
  Ref<ui::ProgressLabel> _realProgressLabel;
  Ref<ui::ProgressFilledRounded> _robotProgressFilledRounded;
  Ref<ui::ProgressLabel> _robotProgressLabel;
  Ref<Text> _taskText;
  Ref<Text> _winLoseText;
  Ref<hud::ChestReward::BoxItem> _boxItem;
  Ref<SceneObject> _winRewardItemContainer;
  Ref<WinRewardItem> _winRewardItemPrefab;
  Ref<Button> _mainRewardButton;
  Ref<SceneObject> _rewardPanelDummyForMainReward;
  Ref<ui::ProgressFilledRounded> _winRewardProgressFilledRounded;
  Ref<Canvas> _layerFirstCanvas;
  Ref<Canvas> _layerSecondCanvas;
  Ref<Canvas> _layerThirdCanvas;
  Ref<Canvas> _headerCanvas;
  Ref<Canvas> _flowersCanvas;

  TypeState _typeState = TypeState::Search;
  bool _updateDialogStateComplete = true;
  bool _updateTypeStateComplete = true;
  bool _needUpdateStateDialog = false;
  // The running duel has ended before the player's eyes, and the dialog is about to close.
  bool _isDecided = false;
  Ref<ui::UserAvatar> _leftUserAvatar;
  Ref<ui::UserAvatar> _rightUserAvatar;
  Ref<ui::UserAvatarSearchFx> _userAvatarSearchFx;
  std::vector<Ref<WinRewardItem>> _winRewardItems;
  Ref<ArchersTournamentRewardPanel> _rewardsPanel;
  Tween _scaleProgressBarLtd;
  Tween _scaleWinLoseTextLtd;
};

}  // namespace game::tournaments
