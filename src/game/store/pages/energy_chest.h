#pragma once

#include "game/prelude.h"
#include "game/ui/sorted_view.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game::store {

// The chest behind a pack of energy. It opens once, and then sparkles for as long as it can be seen.
class EnergyChest : public ui::SortedView {
 public:
  static void Describe(Fields<EnergyChest>& fields);

  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;
  void PlayOpenAnimation(float delay);
  // The sparks stop while the page is faded.
  void OnChangeAlpha(float value);

 private:
  void WhenCreated() override;
  void SetParticlesEnabled(bool isEnabled);

  Ref<Animator> _animator;
  Ref<ParticleSystem> _effect_1;
  Ref<ParticleSystem> _effect_2;
  bool _isOpened = false;
  bool _isEnabledParticles = false;
};

}  // namespace game::store
