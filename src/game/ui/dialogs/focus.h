#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace game::ui {

// A highlight whose cut-out moves and grows to draw the eye to one spot.
class Focus : public Component {
 public:
  static void Describe(Fields<Focus>& fields);

  void SetSize(Vec2 size, bool smoothly, float time, float delay, Ease ease, Action onComplete = {});
  void SetPosition(Vec2 worldPosition, bool smoothly, float time, float delay, Action onComplete = {});
  // Complete once the size is reached, even if the cut-out still moves.
  void FocusToPosition(Vec2 worldPosition, Vec2 size, bool smoothlyScale, bool smoothlyPosition, float time,
                       float delay, Action onComplete = {});
  void Hide(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});

  bool IsCompleted() const { return !_sizeLtd; }
  Vec2 LossyScaleCutout() const { return _cutout->WorldScale(); }
  Vec2 GetLocalPositionCutout() const { return _cutout->LocalPosition(); }

 private:
  Ref<SceneObject> _root;
  Ref<SceneObject> _cutout;
  Tween _sizeLtd;
  Tween _moveLtd;
};

// Where an object came from that a dialog has lifted into its own layer.
struct FocusObjectData {
  void Clear() { *this = {}; }

  Ref<Object> Obj;
  Ref<SceneObject> Parent;
  std::string SortingLayer;
  int SortingOrder = -1;
};

}  // namespace game::ui
