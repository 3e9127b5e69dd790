#pragma once

#include "game/hud/rewards/reward_tiles.h"
#include "game/ui/dialogs/dialog.h"

namespace game::ui {

// Hands over the gift that comes with an update. It counts as given once the dialog has opened.
class UpdateDialog : public Dialog {
 public:
  static void Describe(Fields<UpdateDialog>& fields);

  void Init() override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void TakeRewards();

 private:
  Ref<SceneObject> _container;
  Ref<AnimatedButton> _takeButton;

  std::vector<Ref<profile::RewardSettings>> _rewardSettings;
  std::vector<Ref<hud::DailyTasksEnd::RewardItem>> _rewardItems;
};

}  // namespace game::ui
