/*
 * Provides the shared course of a prize presentation, which a derived dialog drives step by step.
 * InitDecoration sorts and hides everything, StartCelebration sets it going, and OfferToCollect
 * shows the hint and then unlocks collecting. From there a tap leads to TakeRewards, which lets
 * the derived class play its rewards away and then calls the virtual Hide. EndCelebration winds
 * the decoration down and has to be called by the derived class.
 */
#include "game/hud/rewards/celebration_dialog.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/profile/user.h"
#include "game/shell/helpers/particle_system_extensions.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/ui/widgets/tap_to_continue.h"
#include "game/ui/widgets/text_animated.h"

namespace game::hud {
namespace {

constexpr float kLetterTime = 0.2f;
constexpr float kHeaderDelay = 0.1f;
constexpr float kHintTime = 0.3f;
constexpr float kConfettiFadeTime = 0.5f;

}  // namespace

void CelebrationDialog::Describe(Fields<CelebrationDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_header", &CelebrationDialog::_header);
  fields.Required("_tapToContinue", &CelebrationDialog::_tapToContinue);
  fields.Required("_rootAnimator", &CelebrationDialog::_rootAnimator);
  fields.Required("_garlandCanvases", &CelebrationDialog::_garlandCanvases);
  fields.Required("_textCanvases", &CelebrationDialog::_textCanvases);
  fields.Required("_garlandLeft", &CelebrationDialog::_garlandLeft);
  fields.Required("_garlandRight", &CelebrationDialog::_garlandRight);
  fields.Required("_konfetti", &CelebrationDialog::_konfetti);
}

// The dialog's sorting layer and order are read here once and copied to the confetti and canvases,
// so they must already be set when this is called.
void CelebrationDialog::InitDecoration(int confettiOrder) {
  _header->Hide();
  _tapToContinue->Hide(false);
  ListenTo(_tapToContinue->Button());

  shell::ParticleSystemExtensions::SetSortingLayerAndOrderAllParticleSystems(_konfetti, GetSortingLayer(),
                                                                             GetSortingOrder() + confettiOrder);
  _konfetti->Node().SetActive(false);
  const int order = GetSortingOrder() + kDecorationOrder;
  for (const Ref<Canvas>& canvas : _garlandCanvases) canvas->SetLayerAndOrder(GetSortingLayer(), order);
  for (const Ref<Canvas>& canvas : _textCanvases) canvas->SetLayerAndOrder(GetSortingLayer(), order);
  OnChangeCanvasSize();
}

void CelebrationDialog::OnChangeCanvasSize() {
  const Ref<shell::MainScene> scene = App().MainScene();
  // Half the scene's size in world units, with the x scale used for both axes. A 1000 by 600 scene
  // at scale 0.01 gives (5, 3), so the garlands go to (-5, 3) and (5, 3). This takes the scene to
  // be centred on the world origin.
  const Vec2 corner = scene->SizeScene() * scene->Node().WorldScale().x / 2;
  _garlandLeft->SetWorldPosition({-corner.x, corner.y});
  _garlandRight->SetWorldPosition(corner);
}

void CelebrationDialog::StartCelebration() {
  _header->PlayScaleOneAfterAnotherAnimation(kLetterTime, kHeaderDelay);
  _rootAnimator->SetTrigger("unhide");
  // InitDecoration switched the node off, so it is switched on again before playing.
  _konfetti->Node().SetActive(true);
  _konfetti->Play();
}

void CelebrationDialog::OfferToCollect() {
  // Collecting is unlocked by the hint's own completion, not by this call, so a tap during its 0.3
  // s appearance does nothing.
  _tapToContinue->Show(true, kHintTime, {this, [this] { _completed = true; }});
}

void CelebrationDialog::Tick() {
  Dialog::Tick();
  // A release anywhere on the screen is enough here, without hitting the button. Once collecting
  // has begun, WillBeHide keeps later frames from starting it again.
  if (_completed && !WillBeHide() && Input::WasPointerReleased()) TakeRewards();
}

bool CelebrationDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj) || !_completed) return false;
  if (IsPressed(selectedObj, _tapToContinue->Button())) TakeRewards();
  return true;
}

void CelebrationDialog::TakeRewards() {
  // Set before the animation starts, because Tick goes on running while the rewards are still
  // playing away.
  SetWillBeHide(true);
  PlayTakeRewards({this, [this] { Hide(true); }});
}

void CelebrationDialog::EndCelebration() {
  Player().WasChangeCrystalsCount(true);
  Player().WasChangeEnergyCount(true);
  _rootAnimator->SetTrigger("hide");
  shell::ParticleSystemExtensions::StopAllParticleSystems(_konfetti, kConfettiFadeTime);
}

}  // namespace game::hud
