#pragma once

#include "game/ui/dialogs/dialog.h"

namespace engine {
class Text;
}
namespace game::board {
class ItemSettings;
}
namespace game::hud::DailyTasksEnd {
class RewardItem;
}
namespace game::profile {
class RewardSettings;
}

namespace game::events {

class MergeActivity;
class Scenery;

// The end of a merge activity: lists what it still owes the player, and on closing pays that and switches it off.
class MergeActivityRewardDialog : public ui::Dialog {
 public:
  static void Describe(Fields<MergeActivityRewardDialog>& fields);

  void Init() override;
  bool Hide(bool needRemove) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void BuildRewards();
  void CreateRewardItem(Ref<board::ItemSettings> itemSettings);
  void CreateRewardItem(Ref<profile::RewardSettings> rewardSettings);

  Ref<SceneObject> _container;
  // Takes the list's place when there is nothing to pay.
  Ref<SceneObject> _emptyNote;
  Ref<engine::Button> _takeButton;
  Ref<Text> _takeButtonText;
  Ref<Canvas> _headerCanvas;
  Ref<Scenery> _scenery;

  Ref<MergeActivity> _activity;
  std::vector<Ref<board::ItemSettings>> _itemSettings;
  std::vector<Ref<profile::RewardSettings>> _rewardSettings;
  std::vector<Ref<hud::DailyTasksEnd::RewardItem>> _rewardItems;
};

}  // namespace game::events
