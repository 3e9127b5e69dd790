#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class AnimatorController;
class Rig;
struct Clip;

// Plays the states of a controller on its object and those around it. What it is told takes effect in the animation
// phase of the frame; it can be told while inactive, and acts once it is switched on. An unknown state or trigger is
// logged as an error.
class Animator : public Component {
 public:
  static void Describe(Fields<Animator>& fields);

  // Goes to the trigger's state. Of several triggers in one frame the last one counts.
  void SetTrigger(const std::string& trigger);
  // Forgets a trigger that has not been acted on.
  void ResetTriggers() { _triggeredState.clear(); }

  // Goes to the state, in place of any trigger. Like a trigger, it leaves a loop that already plays undisturbed.
  void Play(const std::string& state);
  // Jumps to a point of the state, given as a share of its length, without blending and without the events before it.
  void PlayFrom(const std::string& state, float share);

  const std::string& CurrentState() const { return _state; }
  bool HasState(std::string_view state) const;

  // In seconds at speed 1; 0 when there is no such clip.
  float ClipLength(std::string_view clip) const;

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  // Otherwise an animator that is switched off starts again from its default state.
  void SetKeepStateWhileDisabled(bool keep) { _keepState = keep; }

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  friend class AnimationLoop;

  void Advance(float seconds);
  void RunClock(float seconds);
  bool FireDueEvents();
  void ShowPose();
  void GoTo(const std::string& state);
  void Enter(const std::string& state);
  bool CheckState(const std::string& state) const;

  Ref<AnimatorController> _controller;
  float _speed = 1;
  bool _keepState = false;
  // Bound so that a clone, for a moment, sees the rig of its original.
  struct SharedRig {
    std::shared_ptr<Rig> rig;
  } _own;
  template <class T>
  friend struct Codec;

  std::string _state;
  std::string _triggeredState;
  const Clip* _clip = nullptr;  // the controller's, which lasts as long as the run
  float _time = 0;
  size_t _nextEvent = 0;
  int _entries = 0;  // counts changes of state, to notice one that an event makes
  float _blendTime = 0;
  float _blendElapsed = 0;
  double _ambientTime = -1;  // negative until a starting point is drawn
  bool _hasPosed = false;
  bool _isPoseStale = true;
  bool _isStateNew = true;
};

}  // namespace engine
