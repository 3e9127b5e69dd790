#pragma once

#include "engine/animation/tween.h"
#include "game/ui/interactable.h"

namespace game::profile {
class Rewards;
}

namespace game::side_events {

class ArmorDialog;

// The gift of one board, on the dig's progress bar. A tap shows what it holds, and it is ticked once it has been won.
class ArmorStageRewardItem : public ui::Interactable {
 public:
  static void Describe(Fields<ArmorStageRewardItem>& fields);

  void Init(Ref<ArmorDialog> dialog, Ref<profile::Rewards> rewards);

  Ref<SceneObject> Dummy() const { return _dummy; }
  Ref<profile::Rewards> Rewards() const { return _rewards; }
  void SetTakenState(bool smoothly) { SetTaken(true, smoothly); }
  void SetNoTakenState(bool smoothly) { SetTaken(false, smoothly); }

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void SetTaken(bool isTaken, bool smoothly);

  Ref<SceneObject> _dummy;
  Ref<ui::AnimatedButton> _button;
  Ref<SceneObject> _checkerObject;

  Ref<ArmorDialog> _armorDialog;
  Ref<profile::Rewards> _rewards;
  bool _isTaken = true;
  Tween _checkerLtd;
};

}  // namespace game::side_events
