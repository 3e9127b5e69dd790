#pragma once

#include "engine/animation/tween.h"
#include "game/ui/interactable.h"

namespace game::profile {
class Rewards;
}

namespace game::castle {

class LocationProgressPanel;

// One gift on the location's progress bar. It tells what it holds when tapped, and is ticked off once received.
class GiftItem : public ui::Interactable {
 public:
  static void Describe(Fields<GiftItem>& fields);

  void Init(Ref<LocationProgressPanel> panel, Ref<profile::Rewards> rewards, bool isFinal);
  Ref<profile::Rewards> Rewards() const { return _rewards; }
  // Stays in place, at full size, when the gift is hidden.
  Ref<SceneObject> Dummy() const { return _dummy; }

  void UpdateState(bool smoothly);
  void Show(bool smoothly);
  void Hide(bool smoothly, float delay);
  void ShowChecker(bool smoothly, Action onComplete);
  void HideChecker();
  void OpenRewardsPanel();

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  Ref<SceneObject> _root;
  Ref<Button> _button;
  Ref<SceneObject> _checker;
  Ref<SceneObject> _dummy;

  Ref<LocationProgressPanel> _locationProgressPanel;
  Ref<profile::Rewards> _rewards;
  bool _isFinal = false;
  Tween _scaleLtd;
  Tween _checkerLtd;
};

}  // namespace game::castle
