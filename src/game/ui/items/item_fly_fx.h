#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/shell/tweens/ltd_manager.h"
#include "game/ui/sorted_view.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game::ui {

// A reward on its way to its counter: an icon that spins through the sprites "<name>_frame_1" to "_12", fades, scales
// and flies. A new movement, scale or fade takes the place of the running one, whose completion is then never called.
class ItemFlyFx : public SortedView {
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

  void SetScale(Vec2 scale);
  void SetScale(Vec2 scale, float time, float delay = 0, Action onComplete = {}, Ease easy = Ease::Linear);
  void SetAlpha(float alpha);
  void SetAlpha(float alpha, float time, float delay = 0, Action onComplete = {}, Ease easy = Ease::Linear);

  void SetLocalPosition(Vec2 position);
  void SetGlobalPosition(Vec2 position);
  void MoveToLocalPosition(Vec2 position, float time, float delay = 0, Action onComplete = {},
                           Ease easy = Ease::Linear);
  // `time` is for each 1000 units of the way. Gives the duration of the flight, which is at least half a second.
  float MoveCurveToLocalPosition(Vec2 position, float time, float delay, Action onComplete, Action onStart, float angle,
                                 float curveLenght, Ease easy = Ease::Linear);
  // The icon keeps its place on the screen.
  void SetParent(NodeRef parent) { Node().SetParent(parent); }

 private:
  void Tick() override;

  std::string _nameItem;
  Ref<CanvasGroup> _canvasGroup;
  Ref<SceneObject> _root;
  Ref<Image> _image;

  int _currentSequence = 1;
  int _countRotations = 0;
  float _leftDelay = 0;
  float _startDelay = 0;
  shell::LtdManager _ltdManager;
};

}  // namespace game::ui
