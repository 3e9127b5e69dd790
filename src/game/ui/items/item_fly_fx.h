#pragma once

#include "game/prelude.h"
#include "game/ui/items/flying_icon.h"

namespace engine {
class Image;
}

namespace game::ui {

// A reward on its way to its counter: an icon that spins through the sprites "<name>_frame_1" to "_12", fades, scales
// and flies.
class ItemFlyFx : public FlyingIcon {
 public:
  static void Describe(Fields<ItemFlyFx>& fields);

  // Particles below the icon are kept just behind it.
  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;
  std::string GetSortingLayer() const override;
  void SetEnableOverrideSorting(bool value);

  void PlayRotation(int countRotations, float delay = 0);
  void SetSequence(int numberSequence);
  void IncrementSequence();

  // `time` is for each 1000 units of the way. Gives the duration of the flight, which is at least half a second.
  float MoveCurveToLocalPosition(Vec2 position, float time, float delay, Action onComplete, Action onStart, float angle,
                                 float curveLenght, Ease easy = Ease::Linear);

 private:
  void Tick() override;

  std::string _nameItem;
  Ref<SceneObject> _root;
  Ref<Image> _image;

  int _currentSequence = 1;
  int _countRotations = 0;
  float _leftDelay = 0;
  float _startDelay = 0;
};

}  // namespace game::ui
