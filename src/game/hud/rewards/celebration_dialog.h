#pragma once

#include "game/ui/dialogs/dialog.h"

namespace engine {
class ParticleSystem;
}
namespace game::ui {
class TapToContinue;
class TextAnimated;
}  // namespace game::ui

namespace game::hud {

// The base of the full-screen presentations of a prize: garlands, confetti, a header whose letters pop up, and a tap
// anywhere that collects. None of them grants anything; they show what their caller has granted.
class CelebrationDialog : public ui::Dialog {
 public:
  static void Describe(Fields<CelebrationDialog>& fields);

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void OnChangeCanvasSize() override;

 protected:
  // Above the dialog's own order.
  static constexpr int kDecorationOrder = 10;

  // Leaves the decoration out of sight. The header must have its text by now.
  void InitDecoration(int confettiOrder = kDecorationOrder);
  void StartCelebration();
  void OfferToCollect();
  // Also lets the counters catch up with what was granted.
  void EndCelebration();
  // Plays the rewards away.
  virtual void PlayTakeRewards(Action onComplete) = 0;

  Ref<ui::TextAnimated> _header;

 private:
  void Tick() override;
  void TakeRewards();

  Ref<ui::TapToContinue> _tapToContinue;
  Ref<Animator> _rootAnimator;
  std::vector<Ref<Canvas>> _garlandCanvases;
  std::vector<Ref<Canvas>> _textCanvases;
  Ref<SceneObject> _garlandLeft;
  Ref<SceneObject> _garlandRight;
  Ref<ParticleSystem> _konfetti;
  // The presentation is over, and a tap collects.
  bool _completed = false;
};

}  // namespace game::hud
