#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_loop.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/rig.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/scene/call.h"

namespace engine {
namespace {

// Ambient clips start anywhere within this many seconds, so that a row of persons does not blink in unison.
constexpr float kAmbientSpread = 60;

// Bounds the work of one step when states of no length follow each other in a circle.
constexpr int kMaxClipEndsPerStep = 256;

}  // namespace

template <>
struct Codec<Animator::SharedRig> : PlainCodec<Animator::SharedRig> {
  static void Read(const Value& from, Animator::SharedRig&, ReadContext&) { from.Fail("an asset cannot set the rig"); }
  static Value Write(const Animator::SharedRig&) { return {}; }
};

REGISTER_CLASS(Animator);

void Animator::Describe(Fields<Animator>& fields) {
  fields.Required("controller", &Animator::_controller);
  fields.Optional("speed", &Animator::_speed);
  fields.Optional("keepState", &Animator::_keepState);
  fields.Optional("rig", &Animator::_own);
  fields.Operation("SetTrigger", &Animator::SetTrigger);
  fields.Operation("Play", &Animator::Play);
}

void Animator::WhenCreated() {
  if (!_controller) return;
  _own.rig = std::make_shared<Rig>(*_controller, Node(), _own.rig.get());
  if (_ambientTime < 0) _ambientTime = Random::Cosmetic().Range(0.0f, kAmbientSpread);
  // A parent is created first, and may already have chosen a state.
  if (_state.empty()) Enter(_controller->DefaultState());
}

void Animator::WhenEnabled() {
  if (_own.rig) PerRun<AnimationLoop>().Add(*this);
}

void Animator::WhenDisabled() {
  if (_keepState || !_controller) return;
  _hasPosed = false;
  ResetTriggers();
  Enter(_controller->DefaultState());
}

void Animator::SetTrigger(const std::string& trigger) {
  const std::string* const state = _controller->FindStateOfTrigger(trigger);
  if (!state) return LogError("{} has no trigger \"{}\"", Node().Path(), trigger);
  _triggeredState = *state;
}

void Animator::Play(const std::string& state) {
  if (!CheckState(state)) return;
  ResetTriggers();
  GoTo(state);
}

void Animator::PlayFrom(const std::string& state, float share) {
  if (!CheckState(state)) return;
  ResetTriggers();
  Enter(state);
  // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): a controller is loaded only if each state has its clip
  _time = Clamp01(share) * _clip->length;
  _blendTime = 0;
  _ambientTime = 0;  // This is how still poses are made, and one must not be caught in mid-blink.
  while (_nextEvent < _clip->events.size() && _clip->events[_nextEvent].time < _time) ++_nextEvent;
}

bool Animator::HasState(std::string_view state) const {
  return _controller && _controller->FindState(state);
}

float Animator::ClipLength(std::string_view clip) const {
  const Clip* const found = _controller ? _controller->FindClip(clip) : nullptr;
  return found ? found->length : 0;
}

bool Animator::CheckState(const std::string& state) const {
  if (HasState(state)) return true;
  LogError("{} has no state \"{}\"", Node().Path(), state);
  return false;
}

void Animator::GoTo(const std::string& state) {
  if (state != _state || !_clip->loop) Enter(state);
}

void Animator::Enter(const std::string& state) {
  _state = state;
  _clip = state.empty() ? nullptr : _controller->FindClip(_controller->FindState(state)->clip);
  _time = 0;
  _nextEvent = 0;
  ++_entries;
  _blendTime = _clip && _hasPosed ? _controller->BlendInto(*_clip) : 0;
  _blendElapsed = 0;
  _isPoseStale = true;
  _isStateNew = true;
}

void Animator::Advance(float seconds) {
  const Ref<Animator> self = this;
  if (!_triggeredState.empty()) GoTo(std::exchange(_triggeredState, {}));

  const float played = seconds * std::max(_speed, 0.0f);
  if (played > 0 && !_controller->AmbientClips().empty()) {
    _ambientTime += played;
    _isPoseStale = true;
  }
  if (_blendElapsed < _blendTime) {
    _blendElapsed += seconds;
    _isPoseStale = true;
  }
  if (_clip) RunClock(played);
  if (self && IsActiveAndEnabled() && _isPoseStale) ShowPose();
}

// However long the step, it passes through every event and every end of a clip on its way.
void Animator::RunClock(float seconds) {
  for (int ends = 0; ends < kMaxClipEndsPerStep; ++ends) {
    const float left = _clip->length - _time;
    const float before = std::exchange(_time, seconds < left ? _time + seconds : _clip->length);
    _isPoseStale |= _time != before;
    if (!FireDueEvents() || seconds < left) return;
    seconds -= left;

    if (const std::string& next = _controller->FindState(_state)->next; !next.empty()) {
      Enter(next);
    } else if (_clip->loop) {
      _time = 0;
      _nextEvent = 0;
    } else {
      return;
    }
  }
}

// False when an event has changed the state or stopped the animator.
bool Animator::FireDueEvents() {
  const int entries = _entries;
  while (_nextEvent < _clip->events.size() && _clip->events[_nextEvent].time <= _time) {
    const Clip::Cue& cue = _clip->events[_nextEvent++];
    if (const Ref<SceneObject> target = Node().FindNearest(cue.target))
      Call::Invoke(*target, cue.operation, cue.argument);
    if (_entries != entries || !IsActiveAndEnabled()) return false;
  }
  return true;
}

void Animator::ShowPose() {
  Rig& rig = *_own.rig;
  _isPoseStale = false;
  _hasPosed = true;
  if (std::exchange(_isStateNew, false)) rig.BeginState();

  rig.Pose(_clip, _time, _blendTime > 0 ? ApplyEase(Ease::InOutSine, _blendElapsed / _blendTime) : 1);
  for (const std::string& name : _controller->AmbientClips()) {
    const Clip& clip = *_controller->FindClip(name);
    rig.AddAmbient(clip, clip.length > 0 ? static_cast<float>(std::fmod(_ambientTime, clip.length)) : 0);
  }
  rig.Write();
}

}  // namespace engine
