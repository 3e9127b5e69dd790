#pragma once

#include "game/hud/rewards/celebration_dialog.h"

namespace game::ui {
class SmoothText;
}

namespace game::tournaments {

class JumpingContestTournamentPlayerItem;
class JumpingContestTournamentRewardPanel;

// Puts those who crossed the river on a podium, and shows the whole prize beside the player's share of it.
class JumpingContestTournamentWinDialog : public hud::CelebrationDialog {
 public:
  static void Describe(Fields<JumpingContestTournamentWinDialog>& fields);

  void Init() override;
  bool Hide(bool needRemove) override;

 private:
  void OnShownComplete() override;
  void PlayTakeRewards(Action onComplete) override;

  Ref<ui::SmoothText> _subHeader;
  Ref<SceneObject> _playersDummy;
  Ref<Canvas> _rewardCanvas;
  Ref<JumpingContestTournamentRewardPanel> _mainRewardPanel;
  Ref<JumpingContestTournamentRewardPanel> _yourRewardPanel;
  Ref<JumpingContestTournamentPlayerItem> _playerItemPrefab;

  std::vector<Ref<JumpingContestTournamentPlayerItem>> _playerItems;
};

}  // namespace game::tournaments
