#pragma once

#include "engine/animation/tween.h"
#include "game/castle/locations/location_object.h"

namespace engine {
class Animator;
}

namespace game::castle {

class BuildObjectSettings;

// A building. Its animator rests in a "stay" (ruined, built, or one that a special action chose) and plays the build.
class BuildObject : public LocationObject {
 public:
  static void Describe(Fields<BuildObject>& fields);

  void Init(Ref<Location> location, Ref<castle::BuildObjectSettings> settings);
  void InitView(Ref<Location> location, Ref<castle::BuildObjectSettings> settings);

  Ref<castle::BuildObjectSettings> BuildObjectSettings() const { return _settings; }
  Ref<LocationObjectSettings> GetObjectSettings() const override;

  // ---- Stays

  // Takes the one that the profile calls for.
  void UpdateAnimationStay();
  void SetNotBuiltStay();
  void SetBuiltStay();
  // Takes the stored special stay; with a name, only stores that one.
  void SetSpecialStay();
  void SetSpecialStay(const std::string& stayName);
  bool IsHaveSpecialStay() const;
  std::string GetSpecialStay() const;

  // ---- Animations. They give the clip's length at speed 1, and each cancels the completion of the one before.

  float PlayAnimation(const std::string& clip, float speed, bool smoothly, Action onComplete = {});
  float PlayBuildAnimation(float speed, bool smoothly, Action onComplete = {});
  void PlaySpecialAnimation(const std::string& clip);
  float ViewBuild() override;
  // Divides what is left of the wait for the completion, so a second call shortens it again.
  void SetSpeedAnimator(float speed);
  void SpeedUpAnimation() override;

 private:
  void WhenCreated() override;
  void WhenEnabled() override;

  void SetAnimatorComponent();
  bool CheckAnimator() const;

  std::string MissingAnchorMessage() const override;
  void OnPurchase() override;
  void OnStarsArrived() override;
  void SetPostBuildActions();
  bool CheckNeedShowPersonDialogAfterBuild() const;
  void OnBuildComplete();
  void PlayNextActionAfterBuild() override;
  void ShowShowPersonDialogAfterBuild();

  Ref<Animator> _animator;
  Ref<castle::BuildObjectSettings> _settings;
  Tween _animationLtd;
};

}  // namespace game::castle
