/*
 * Drives a portrait made of three layers: a substrate, an animated figure and a ribbon with text.
 * Emotions go to the animator, while the setters for sprite, visibility, scale and sorting each
 * act on the layer concerned. The sorting setters move all three layers together so that their
 * stacking holds.
 */
#include "game/castle/story/avatar_person.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/shell/helpers/animator_extensions.h"

namespace game::castle {
namespace {

constexpr float kStopTime = 2.5f;

}  // namespace

REGISTER_CLASS(AvatarPerson);

void AvatarPerson::Describe(Fields<AvatarPerson>& fields) {
  fields.Required("_substrate", &AvatarPerson::_substrate);
  fields.Required("_namePerson", &AvatarPerson::_namePerson);
  fields.Required("_personAnimator", &AvatarPerson::_personAnimator);
  fields.Required("_substrateCanvas", &AvatarPerson::_substrateCanvas);
  fields.Required("_avaterSortingGroup", &AvatarPerson::_avaterSortingGroup);
  fields.Required("_ribbonText", &AvatarPerson::_ribbonText);
  fields.Required("_ribbonCanvas", &AvatarPerson::_ribbonCanvas);
}

void AvatarPerson::WhenCreated() {
  // Lets the figure keep its current emotion when the portrait is switched off and on again.
  _personAnimator->SetKeepStateWhileDisabled(true);
}

void AvatarPerson::SetEmotionsPerson(EmotionsPerson emotion) {
  // The enumerator's name doubles as the animator state's name, so renaming an emotion means
  // renaming the state in each figure's animator as well.
  _personAnimator->Play(EnumName(emotion));
}

void AvatarPerson::StopAnimation() {
  shell::AnimatorExtensions::ChangeSpeed(_personAnimator, 0, kStopTime);
}

void AvatarPerson::SetSubstrate(Ref<Sprite> sprite) {
  _substrate->SetSprite(sprite);
}

void AvatarPerson::SetActiveSubstrate(bool active) {
  _substrate->Node().SetActive(active);
}

void AvatarPerson::SetActiveRibbon(bool active) {
  _ribbonCanvas->Node().SetActive(active);
}

void AvatarPerson::SetScaleRibbonText(int scaleX) {
  _ribbonText->Node().SetLocalScale({static_cast<float>(scaleX), 1});
}

void AvatarPerson::SetSortingLayerAndOrder(std::string_view layer, int order) {
  SetSortingLayer(layer);
  SetSortingOrder(order);
}

void AvatarPerson::SetSortingLayer(std::string_view layer) {
  _ribbonCanvas->SetLayer(layer);
  _avaterSortingGroup->SetLayer(layer);
  _substrateCanvas->SetLayer(layer);
}

void AvatarPerson::SetSortingOrder(int order) {
  _ribbonCanvas->SetOrder(order);
  // Steps of two keep the layers apart: order 10 puts the ribbon at 10, the figure at 8 and the
  // substrate at 6.
  _avaterSortingGroup->SetOrder(order - 2);
  _substrateCanvas->SetOrder(order - 4);
}

}  // namespace game::castle
