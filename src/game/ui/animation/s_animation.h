#pragma once

#include "game/prelude.h"

namespace game::ui {

class SACurve;

// One step of the software animation runner: a value of an object on its way to a target, eased by a curve asset. The
// runner and whoever started the step share it. The setters give the step back, to be chained.
class SAnimation : public std::enable_shared_from_this<SAnimation> {
 public:
  virtual ~SAnimation() = default;

  Ref<SceneObject> GameObject() const { return _gameObject; }
  void SetGameObject(Ref<SceneObject> gameObject) { _gameObject = gameObject; }
  void SetTime(float time) { _time = time; }

  std::shared_ptr<SAnimation> SetDelay(float delay);
  std::shared_ptr<SAnimation> SetSpeed(float speed);
  // An empty name keeps the present curve. Without one the step is linear.
  std::shared_ptr<SAnimation> SetCurve(std::string_view nameCurve);
  std::shared_ptr<SAnimation> SetOnStart(Action action);
  std::shared_ptr<SAnimation> SetOnUpdate(Action action);
  std::shared_ptr<SAnimation> SetOnComplete(Action action);

  bool IsFinished() const { return _isFinished; }
  bool IsCanceled() const { return _isCanceled; }
  // Neither finished nor cancelled, and its object is still there.
  bool IsRunning() const { return !_isFinished && !_isCanceled && _gameObject; }

  // The object keeps the value it has. With `onComplete`, the completion runs inside this call.
  void CancelAnimation(bool onComplete);
  void OnUpdate(float deltaTime);

 protected:
  virtual void TakeStartValue() = 0;
  virtual void Apply(float share) = 0;
  virtual void ApplyTarget() = 0;

  Ref<SceneObject> _gameObject;

 private:
  float _speed = 1;
  float _time = 0;
  float _timeElapsed = 0;
  float _delay = 0;
  Ref<SACurve> _saCurve;
  Action _onStart;
  Action _onUpdate;
  Action _onComplete;
  bool _isStarted = false;
  bool _isCanceled = false;
  bool _isFinished = false;
};

// Moves the object within its parent.
class MoveLocal final : public SAnimation {
 public:
  void SetPosition(Vec2 position) { _to = position; }

 private:
  void TakeStartValue() override { _from = _gameObject->LocalPosition(); }
  void Apply(float share) override { _gameObject->SetLocalPosition(LerpUnclamped(_from, _to, share)); }
  void ApplyTarget() override { _gameObject->SetLocalPosition(_to); }

  Vec2 _from;
  Vec2 _to;
};

// Scales the object.
class LocalScale final : public SAnimation {
 public:
  void SetScale(Vec2 scale) { _to = scale; }

 private:
  void TakeStartValue() override { _from = _gameObject->LocalScale(); }
  void Apply(float share) override { _gameObject->SetLocalScale(LerpUnclamped(_from, _to, share)); }
  void ApplyTarget() override { _gameObject->SetLocalScale(_to); }

  Vec2 _from;
  Vec2 _to;
};

// Turns the object from its angle in the scene, read as 0..360, to exactly the target angle.
class RotateEulerAnglesZ final : public SAnimation {
 public:
  void SetAngle(float angle) { _to = angle; }

 private:
  void TakeStartValue() override { _from = _gameObject->WorldAngle(); }
  void Apply(float share) override { _gameObject->SetWorldAngle(LerpUnclamped(_from, _to, share)); }
  void ApplyTarget() override { _gameObject->SetWorldAngle(_to); }

  float _from = 0;
  float _to = 0;
};

}  // namespace game::ui
