#pragma once

#include "game/ui/dialogs/dialog.h"

namespace engine {
class ScrollView;
}
namespace game::ui {
class ProgressLabel;
}

namespace game::tournaments {

class JumpingContestTournamentPlayerItem;
class JumpingContestTournamentRewardPanel;
class Stage;

// Shows the jumping contest as a river crossing, and replays what has happened since it was last open: the survivors
// jump on and the others fall in. After the player's own fall it closes, and after the last jump the win dialog takes
// its place.
class JumpingContestTournamentDialog : public ui::Dialog {
 public:
  static void Describe(Fields<JumpingContestTournamentDialog>& fields);

  void Init() override;
  bool Hide(bool needRemove) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void OnClickCloseButton() override;

 private:
  using PlayerItems = std::vector<Ref<JumpingContestTournamentPlayerItem>>;

  void OnShownComplete() override { TryStartUpdateState(); }
  void ContinueGame();

  void InitSorting();
  void BuildStages();
  void BuildPlayers();
  void MarkWinners();
  void MarkFakeLosers();
  void CheckChanges();
  bool IsRunOver() const { return _wasLoseStage || _wasWinEvent; }
  // Where the crowd belongs: on the shown stage, or one further when the run is over.
  Stage& GetCrowdStage() const;
  PlayerItems GetPlayerItems(bool isWinner) const;

  void UpdateCounters(int countPlayers, bool smoothly);
  void UpdateStateStageItem(bool smoothly);
  void UpdateButtons(bool smoothly);

  void OnChangeContest();
  void TryReUpdateState();

  // The replay, step by step.
  void TryStartUpdateState();
  void ShowPlayers();
  void MoveWinners();
  void MoveLosers();
  void CompleteUpdateState();
  void OpenWinDialog();
  void PlayLoseText();
  void SetLoseTextShown(bool isShown, bool smoothly, Action onComplete = {});

  Ref<ui::AnimatedButton> _closeButton;
  Ref<ui::AnimatedButton> _aboutButton;
  Ref<ui::AnimatedButton> _continueButton;
  Ref<ui::ProgressLabel> _playersCountProgressLabel;
  Ref<ui::ProgressLabel> _stageProgressLabel;
  Ref<Stage> _startStagePrefab;
  Ref<Stage> _middleStagePrefab;
  Ref<Stage> _finalStagePrefab;
  Ref<ScrollView> _stagesContainer;
  Ref<Canvas> _archCanvas;
  Ref<Canvas> _descriptionCanvas;
  Ref<Canvas> _loseTextCanvas;
  Ref<CanvasGroup> _loseTextCanvasGroup;
  Ref<JumpingContestTournamentRewardPanel> _mainRewardPanel;
  Ref<JumpingContestTournamentPlayerItem> _playerItemPrefab;

  // By id.
  std::vector<Ref<Stage>> _stageItems;
  PlayerItems _playerItems;
  Tween _loseTextScaleLtd;
  Tween _loseTextAlphaLtd;
  // A replay is due or running, and the contest has changed again meanwhile.
  bool _updateStateNow = false;
  bool _needReUpdateState = false;
  bool _wasLoseStage = false;
  bool _wasWinStage = false;
  bool _wasWinEvent = false;
};

}  // namespace game::tournaments
