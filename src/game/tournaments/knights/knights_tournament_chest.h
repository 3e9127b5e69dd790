#pragma once

#include "game/hud/rewards/reward_views.h"
#include "game/shell/tweens/ltd_manager.h"
#include "game/ui/interactable.h"

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
class ParticleSystem;
}  // namespace engine
namespace game::ui {
class ButtonEventHandler;
}

namespace game::tournaments {

class KnightsTournamentDialog;
class KnightsTournamentTrack;

// The prize of one place. It waits at the end of the track of whoever holds that place, and a tap lists what is in it.
class KnightsTournamentChest : public ui::Interactable {
 public:
  static void Describe(Fields<KnightsTournamentChest>& fields);

  void Init(Ref<KnightsTournamentDialog> dialog, hud::ChestReward::RewardList rewards);

  const hud::ChestReward::RewardList& Rewards() const { return _rewards; }
  // Once it has been won.
  bool IsDisableInteractable() const { return _isDisableInteractable; }
  void DisableInteractable();

  Ref<KnightsTournamentTrack> Track() const { return _track; }
  // The chest keeps its place on the screen; `MoveToDummy` then brings it over.
  void SetTrack(Ref<KnightsTournamentTrack> track);
  void ForgeTrack() { _track = nullptr; }
  void MoveToDummy(Action onComplete);
  // Into the reward dialog, growing to its full size.
  void FlyTo(Ref<SceneObject> dummy, Action onComplete);

  // It rises and fades, unless it has been won already.
  virtual void PlayTakeAnimation(bool smoothly, float delay, Action onComplete);
  void OpenBox(Action onComplete);
  void CloseBox(Action onComplete);

  void SetSortingLayerAndOrder(std::string_view layer, int order);
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void FlyHome(float angle, Ease ease, Action onComplete);

  Ref<Animator> _animator;
  Ref<Button> _button;
  Ref<ParticleSystem> _raysEffect;
  Ref<ui::ButtonEventHandler> _buttonEventHandler;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Canvas> _canvas;

  shell::LtdManager _ltdManager;
  Ref<KnightsTournamentDialog> _knightsTournamentDialog;
  Ref<KnightsTournamentTrack> _track;
  hud::ChestReward::RewardList _rewards;
  bool _isDisableInteractable = false;
};

}  // namespace game::tournaments
