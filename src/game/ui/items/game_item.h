#pragma once

#include "game/prelude.h"
#include "game/ui/items/flying_icon.h"

namespace engine {
class ParticleSystem;
}

namespace game::ui {

// The icon of a star or the like outside the board. Its owner clones it and flies the clone with a trail. The picture
// inside, the root, can be moved and scaled apart. A missing part never keeps a callback from being called.
class GameItem : public FlyingIcon {
 public:
  static void Describe(Fields<GameItem>& fields);

  Vec2 InitGlobalPosition() const { return _initGlobalPosition; }
  Vec2 InitScale() const { return _initScale; }
  Vec2 GetSize() const { return Node().Size(); }
  Vec2 GetRootLocalPosition() const;

  // A copy under the same parent, without the running animations.
  Ref<GameItem> CloneItem();
  void Delay(float time, Action action) { Tween::DelayedCall(this, time, std::move(action)); }

  // The trail is kept just behind the icon.
  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;
  void SetDeltaSortingOrder(int delta);

  void MoveCurveToLocalPosition(Vec2 position, float time, float delay, Action onComplete, Action onStart, float angle,
                                float curveLenght, Ease easy = Ease::Linear);
  // Groups of four points: start, two control points, end.
  void MoveCurveToLocalPosition(std::vector<Vec2> path, float time, float delay = 0, Action onComplete = {},
                                Ease easy = Ease::Linear);
  void MoveRootToLocalPosition(Vec2 position, float time, float delay = 0, Action onComplete = {},
                               Ease easy = Ease::Linear);

  void SetLocalEulerAnglesZ(float z);
  // From the present angle, read as 0..360, by no short cut.
  void RotateLocalEulerAnglesZ(float to, float time, float delay = 0, Action onComplete = {}, Ease easy = Ease::Linear);

  void SetScaleX(float scaleX);
  void SetScaleX(float scale, float time, float delay = 0, Action onComplete = {}, Action onUpdate = {},
                 Ease ease = Ease::Linear);
  void SetRootScale(Vec2 scale);
  void SetRootScaleX(float scaleX);
  void SetRootScaleX(float scale, float time, float delay = 0, Action onComplete = {}, Action onUpdate = {},
                     Ease ease = Ease::Linear);
  // The root swells by `delta` and shrinks back, each in `time`. `onDownScale` is called at the peak.
  void PlayBlink(float delta, float time, float delay = 0, Action onDownScale = {}, Action onUpScale = {});

  void EnableTrail();
  // The trail dies out within `time`.
  void DisableTrail(float time, Action onComplete = {});

 private:
  void WhenCreated() override;
  // Reports its absence.
  bool HasRoot() const;

  Ref<SceneObject> _root;
  Ref<ParticleSystem> _trailParticle;

  Vec2 _initScaleRoot = kOne;
  Vec2 _initGlobalPosition;
  Vec2 _initScale = kOne;
};

}  // namespace game::ui
