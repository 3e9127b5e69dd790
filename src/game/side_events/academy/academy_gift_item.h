#pragma once

#include "engine/animation/tween.h"
#include "game/profile/rewards/rewards.h"
#include "game/ui/interactable.h"

namespace game::side_events {

class AcademyDialog;

// One of the three gifts on the academy's progress bar. A tap lists what it holds; a check mark takes its place once
// it has been received.
class AcademyGiftItem : public ui::Interactable {
 public:
  static void Describe(Fields<AcademyGiftItem>& fields);

  void Init(Ref<AcademyDialog> academyDialog, std::vector<Ref<profile::RewardSettings>> rewardSettings);
  // Where the list of its contents, and the box that presents it, appear.
  Ref<SceneObject> Dummy() const { return _dummy; }
  Ref<profile::Rewards> RewardSettings() const { return _rewardSettings.get(); }

  void UpdateState(bool isReceived, bool smoothly);
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void Show(bool smoothly);
  void Hide(bool smoothly, float delay);
  void ShowChecker(bool smoothly);
  void HideChecker();

  Ref<SceneObject> _root;
  Ref<engine::Button> _button;
  Ref<SceneObject> _checker;
  Ref<SceneObject> _dummy;

  Ref<AcademyDialog> _academyDialog;
  std::unique_ptr<profile::Rewards> _rewardSettings = std::make_unique<profile::Rewards>();
  Tween _scaleLtd;
  Tween _scaleCheckerLtd;
};

}  // namespace game::side_events
