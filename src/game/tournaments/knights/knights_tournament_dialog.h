#pragma once

#include "game/shell/helpers/game_object_info.h"
#include "game/ui/dialogs/dialog.h"

namespace engine {
class Text;
}
namespace game::ui {
class ActivityTimer;
}

namespace game::tournaments {

class KnightsTournamentChest;
class KnightsTournamentRewardsPanel;
class KnightsTournamentTrack;
namespace KnightsViews {
class KnightsTournamentPlayer;
}

// Shows a running knights race. It starts from what it showed last and plays the race forward from there. It also
// grants the player's prize and, as it closes on a finished race, moves the tournament on.
class KnightsTournamentDialog : public ui::Dialog {
 public:
  static void Describe(Fields<KnightsTournamentDialog>& fields);

  void Init() override;
  // The race has its riders.
  bool CanOpenAlone() const override;
  bool Hide(bool needRemove) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void OnClickCloseButton() override;
  void OnChangeCanvasSize() override;

  // ---- For the tracks and chests

  Ref<KnightsViews::KnightsTournamentPlayer> KnightTemplate(bool isReal) const {
    return isReal ? _realPlayerPrefab : _robotPlayerPrefab;
  }
  // Plays what has changed; if it cannot yet, as soon as it can.
  void UpdateStateDialog();
  void OpenRewardsPanel(const KnightsTournamentChest& chest);
  void TryRemoveRewardsPanel();
  void OpenRewardDialog(Ref<KnightsTournamentChest> chest, Action onShown);

 private:
  using Tracks = std::vector<Ref<KnightsTournamentTrack>>;
  using TrackPhase = void (KnightsTournamentTrack::*)(bool, float, float, Action);

  void Tick() override;
  void OnShownComplete() override { UpdateStateDialog(); }

  void BuildTracks();
  void BuildChests();
  void PlaceContent();
  // Those in the prize places, from the first down.
  Tracks GetLeaders() const;

  // Starts a phase on every track, each `interval` after the one above.
  void PlayOnTracks(TrackPhase phase, bool smoothly, float time, float interval, Action onComplete);
  void UpdatePlayersPosition(bool smoothly, Action onComplete);
  void UpdateChests(Action onComplete);
  void UpdateMoveToFinish(bool smoothly, Action onComplete);
  void CompleteUpdate();
  void UpdateButtons(bool smoothly);
  void CheckEndStage();

  void OpenAboutDialog();
  void LeaveWonStage();
  void OpenEndStageDialog();

  Ref<SceneObject> _headerDummy;
  Ref<ui::AnimatedButton> _closeButton;
  Ref<ui::AnimatedButton> _aboutButton;
  Ref<ui::AnimatedButton> _playButton;
  Ref<ui::ActivityTimer> _activityTimer;
  Ref<Text> _countStarToWinText;
  Ref<SceneObject> _tracksContainer;
  Ref<SceneObject> _contentContainer;
  Ref<SceneObject> _upMaxContentDummy;
  Ref<SceneObject> _upContentDummy;
  Ref<SceneObject> _downMaxContentDummy;
  Ref<KnightsTournamentTrack> _trackPrefab;
  Ref<KnightsViews::KnightsTournamentPlayer> _realPlayerPrefab;
  Ref<KnightsViews::KnightsTournamentPlayer> _robotPlayerPrefab;

  bool _updateDialogStateComplete = true;
  bool _needUpdateStateDialog = false;
  // The prize has been granted.
  bool _wasEndStage = false;
  shell::GameObjectInfo _aboutButtonInfo;
  shell::GameObjectInfo _closeButtonInfo;
  shell::GameObjectInfo _headerDummyInfo;
  Ref<KnightsTournamentRewardsPanel> _rewardsPanel;
  Tracks _knightsTournamentTracks;
  // From the first place down.
  std::vector<Ref<KnightsTournamentChest>> _knightsTournamentChests;
};

}  // namespace game::tournaments
