#pragma once

#include "engine/animation/tween.h"
#include "game/castle/builders/targets.h"

namespace game::castle {

// Where a builder's drag item must be dropped.
class DragTarget : public Component {
 public:
  static void Describe(Fields<DragTarget>& fields);

  // "Default", or the name of a person.
  void Init(const std::string& targetName);

  Vec2 Size() const { return _size; }
  // Within half its width of the centre; the rim itself is outside.
  bool Contains(Vec2 worldPoint) const { return Distance(worldPoint, Node().WorldPosition()) < _size.x / 2; }

  void Show(bool smoothly, float time, float delay, Action onComplete = {});
  void Hide(bool smoothly, float time, float delay, Action onComplete = {});
  void SetSortingLayer(std::string_view layer);
  void SetSortingOrder(int order);

 private:
  Ref<SceneObject> _dummy;
  Ref<Targets::Target> _target;
  Vec2 _size;
  Tween _scaleLtd;
};

}  // namespace game::castle
