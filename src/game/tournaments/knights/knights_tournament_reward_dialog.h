#pragma once

#include "game/hud/rewards/celebration_dialog.h"
#include "game/hud/rewards/reward_views.h"

namespace game::ui {
class Fade;
class ObjectsOnCurve;
}  // namespace game::ui

namespace game::tournaments {

class KnightsTournamentChest;

// Takes the player's chest over from the race dialog, opens it, and fans its rewards out.
class KnightsTournamentRewardDialog : public hud::CelebrationDialog {
 public:
  static void Describe(Fields<KnightsTournamentRewardDialog>& fields);

  using Dialog::Init;
  void Init(Ref<KnightsTournamentChest> chest);
  bool Hide(bool needRemove) override;
  void OnChangeCanvasSize() override;

 private:
  void OnShownComplete() override;
  void PlayTakeRewards(Action onComplete) override;
  Ref<hud::ChestReward::RewardItem> CreateItem(profile::TypeReward type);
  void OpenChest();
  void FlyRewardsOut();

  Ref<ui::Fade> _fade;
  Ref<ui::ObjectsOnCurve> _objectsOnCurve;
  Ref<SceneObject> _chestDummy;

  Ref<KnightsTournamentChest> _knightsTournamentChest;
  hud::ChestReward::RewardViews _rewardItems;
  bool _isClosing = false;
};

}  // namespace game::tournaments
