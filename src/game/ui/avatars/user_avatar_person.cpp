/*
 * Drives an animated figure and a still picture that takes its place in static mode. Fading acts
 * on the whole node, and sorting on both parts where the picture has a canvas. The animator's
 * speed is shared state: freezing and winding down bring it to 0, and PlayAnimation and
 * PlayAnimationSetTrigger set it back to 1 before they start anything.
 */
#include "game/ui/avatars/user_avatar_person.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "game/castle/story/persons.h"
#include "game/shell/helpers/animator_extensions.h"
#include "game/shell/helpers/common_functions.h"
#include "game/ui/animation/transition.h"

namespace game::ui {
namespace {

constexpr float kWindDownTime = 2.5f;

}  // namespace

REGISTER_CLASS(UserAvatarPerson);

void UserAvatarPerson::Describe(Fields<UserAvatarPerson>& fields) {
  fields.Required("_fbxObject", &UserAvatarPerson::_fbxObject);
  fields.Required("_staticImage", &UserAvatarPerson::_staticImage);
  fields.Required("_personAnimator", &UserAvatarPerson::_personAnimator);
  fields.Required("_personSortingGroup", &UserAvatarPerson::_personSortingGroup);
  fields.Optional("_staticImageCanvas", &UserAvatarPerson::_staticImageCanvas);
  fields.Optional("_stayFrame", &UserAvatarPerson::_stayFrame);
}

void UserAvatarPerson::WhenCreated() {
  // Static mode switches the figure off, so the animator has to keep its state through that
  // instead of starting afresh.
  _personAnimator->SetKeepStateWhileDisabled(true);
  EnableStaticMode(false);
}

void UserAvatarPerson::EnableStaticMode(bool enable) {
  _fbxObject->SetActive(!enable);
  _staticImage->SetActive(enable);
}

void UserAvatarPerson::SetAlpha(float value) {
  // A fade still running would go on writing its own values over this one.
  _alphaLtd.Cancel();
  ShowAlpha(value);
}

void UserAvatarPerson::SetAlpha(float to, float time, float delay, Action onComplete, Ease easy) {
  // Starts from the current _alpha, so a fade begun in the middle of another carries on from the
  // value reached, without a jump.
  Transition{true, time, delay, easy}.Value(_alphaLtd, this, _alpha, to, {this, &UserAvatarPerson::ShowAlpha},
                                            onComplete);
}

void UserAvatarPerson::ShowAlpha(float alpha) {
  // Kept at each step because the next timed fade takes it as its starting point.
  _alpha = alpha;
  shell::CommonFunctions::SetGlobalAlpha(Node(), alpha);
}

void UserAvatarPerson::PlayAnimation(const std::string& name) {
  _personAnimator->SetSpeed(1);
  _personAnimator->Play(name);
}

void UserAvatarPerson::PlayAnimationSetTrigger(const std::string& name) {
  _personAnimator->SetSpeed(1);
  _personAnimator->SetTrigger(name);
}

void UserAvatarPerson::PlayRandomFrame(const std::string& animationName) {
  // The point comes from the _stayFrame field and is not drawn at random here, so one person
  // freezes at the same place each time. Speed 0 then holds the pose.
  _personAnimator->PlayFrom(animationName, _stayFrame);
  _personAnimator->SetSpeed(0);
}

void UserAvatarPerson::SetEmotionsPerson(castle::EmotionsPerson emotionsPerson) {
  _personAnimator->Play(EnumName(emotionsPerson));
}

void UserAvatarPerson::StopAnimation() {
  shell::AnimatorExtensions::ChangeSpeed(_personAnimator, 0, kWindDownTime);
}

void UserAvatarPerson::SetSortingLayer(std::string_view layer) {
  MoveToLayer(*_personSortingGroup, layer);
  if (_staticImageCanvas) MoveToLayer(*_staticImageCanvas, layer);
}

void UserAvatarPerson::SetSortingOrder(int order) {
  _personSortingGroup->SetOrder(order);
  if (_staticImageCanvas) _staticImageCanvas->SetOrder(order);
}

}  // namespace game::ui
