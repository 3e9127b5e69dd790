#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/ui/sorted_view.h"

namespace engine {
class Animator;
class Canvas;
}  // namespace engine

namespace game::castle {
enum class EmotionsPerson;
}

namespace game::ui {

// The person in an avatar: an animated figure, and a still picture that can stand in for it.
class UserAvatarPerson : public SortedView {
 public:
  static void Describe(Fields<UserAvatarPerson>& fields);

  void EnableStaticMode(bool enable);
  void SetEnablePerson(bool enable) { Node().SetActive(enable); }

  void SetAlpha(float value);
  void SetAlpha(float to, float time, float delay = 0, Action onComplete = {}, Ease easy = Ease::Linear);

  void PlayAnimation(const std::string& name);
  void PlayAnimationSetTrigger(const std::string& name);
  // Freezes the figure at its own point of that animation.
  void PlayRandomFrame(const std::string& animationName);
  void SetEmotionsPerson(castle::EmotionsPerson emotionsPerson);
  // Winds the figure down slowly.
  void StopAnimation();

  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;

 private:
  void WhenCreated() override;
  void ShowAlpha(float alpha);

  Ref<SceneObject> _fbxObject;
  Ref<SceneObject> _staticImage;
  Ref<Animator> _personAnimator;
  Ref<Canvas> _personSortingGroup;
  Ref<Canvas> _staticImageCanvas;
  float _stayFrame = 0;

  float _alpha = 1;
  Tween _alphaLtd;
};

}  // namespace game::ui
