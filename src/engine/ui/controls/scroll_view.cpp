#include "engine/ui/controls/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/class_registry.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

constexpr Axis kAxes[] = {Axis::Horizontal, Axis::Vertical};
// The share of a drag that the content follows just past an end; it follows less the further it is pulled.
constexpr float kStretchGive = 0.55f;
// How quickly, per second, the speed that is let go with follows the pointer's.
constexpr float kVelocityResponse = 10;
constexpr float kRestSpeed = 1;
constexpr float kRestDistance = 0.01f;
constexpr float kWheelStep = 160;

}  // namespace

REGISTER_CLASS(ScrollView);

void ScrollView::Describe(Fields<ScrollView>& fields) {
  fields.Optional("content", &ScrollView::_content);
  fields.Optional("viewport", &ScrollView::_viewport);
  fields.Optional("horizontal", &ScrollView::_horizontal);
  fields.Optional("vertical", &ScrollView::_vertical);
  fields.Optional("movement", &ScrollView::_movement);
  fields.Optional("elasticity", &ScrollView::_elasticity);
  fields.Optional("inertia", &ScrollView::_inertia);
  fields.Optional("decelerationRate", &ScrollView::_decelerationRate);
}

float ScrollView::Track::Overshoot() const {
  return offset - std::clamp(offset, 0.f, range);
}

Ref<SceneObject> ScrollView::Viewport() const {
  if (_viewport) return _viewport;
  return _content ? _content->Parent() : Ref<SceneObject>(&Node());
}

Vec2 ScrollView::NormalizedPosition() const {
  Vec2 position;
  if (!_content) return position;
  for (const Axis axis : kAxes) {
    const Track track = Measure(axis);
    if (track.range > kRestDistance) Along(position, axis) = track.offset / track.range;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  for (const Axis axis : kAxes) SetNormalized(axis, Along(position, axis));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!IsActiveAndEnabled() || !_content) return;
  _dragging = true;
  _dragPointer = Viewport()->ToLocal(event.position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_dragging || !_content) return;
  const Vec2 pointer = Viewport()->ToLocal(event.position);
  const Vec2 step = pointer - std::exchange(_dragPointer, pointer);
  for (const Axis axis : kAxes) {
    if (!Scrolls(axis)) continue;
    const Track track = Measure(axis);
    // The stretch is undone, the step applied to the slack position, and the result stretched again, so that the
    // content is back under the same spot of the pointer whichever way it went.
    const float limit = std::max(track.viewSize, 1.f);
    const float stretch = std::clamp(track.Overshoot(), -0.99f * limit, 0.99f * limit);
    Track pulled = track;
    pulled.offset += stretch / (kStretchGive * (1 - std::abs(stretch) / limit)) - stretch - Along(step, axis);
    const float pull = pulled.Overshoot() * kStretchGive;
    const float newStretch = _movement == ScrollMovement::Elastic ? pull / (1 + std::abs(pull) / limit) : 0;
    MoveContent(axis, track.offset - (pulled.offset - pulled.Overshoot() + newStretch));
  }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  _dragging = false;
}

bool ScrollView::OnWheel(float notches) {
  if (!_vertical || !_content || _dragging) return false;
  const Track track = Measure(Axis::Vertical);
  MoveContent(Axis::Vertical, track.offset - std::clamp(track.offset + notches * kWheelStep, 0.f, track.range));
  StopMovement();
  return true;
}

void ScrollView::LateTick() {
  if (!_content) return;
  // A drag that was handed over from an inner view may never be ended here.
  if (!Input::IsPointerHeld()) _dragging = false;

  const float seconds = Time::UnscaledDelta();
  if (seconds <= 0) return;
  if (!_dragging) {
    for (const Axis axis : kAxes) Coast(axis, seconds);
  }
  const Vec2 moved = _content->AnchoredPosition() - std::exchange(_lastContentPosition, _content->AnchoredPosition());
  if (_dragging && _inertia) _velocity += (moved / seconds - _velocity) * std::min(seconds * kVelocityResponse, 1.f);
  if (moved != Vec2{}) OnValueChanged.Raise(NormalizedPosition());
}

void ScrollView::WhenDisabled() {
  _dragging = false;
  StopMovement();
}

// Measured through local positions, since a dialog is often at scale 0 when it sets up its list.
ScrollView::Track ScrollView::Measure(Axis axis) const {
  const Ref<SceneObject> viewport = Viewport();
  const float size = Along(_content->Size(), axis) * std::abs(Along(_content->LocalScale(), axis));
  const float viewSize = Along(viewport->Size(), axis);
  float start = -std::max(size, viewSize) * Along(_content->Pivot(), axis);
  for (Ref<SceneObject> object = _content; object && object != viewport; object = object->Parent()) {
    start += Along(object->LocalPosition(), axis);
  }
  return {Along(viewport->LocalRect().min, axis) - start, std::max(size - viewSize, 0.f), viewSize};
}

void ScrollView::MoveContent(Axis axis, float distance) {
  Vec2 position = _content->AnchoredPosition();
  Along(position, axis) += distance;
  _content->SetAnchoredPosition(position);
}

void ScrollView::SetNormalized(Axis axis, float value) {
  Layout::RebuildAllNow();
  if (!_content) return;
  const Track track = Measure(axis);
  // An axis with nothing to scroll that the player cannot move either stays as the template has it.
  if (track.range > 0 || Scrolls(axis)) MoveContent(axis, track.offset - value * track.range);
  Along(_velocity, axis) = 0;
}

void ScrollView::Coast(Axis axis, float seconds) {
  float& speed = Along(_velocity, axis);
  if (!Scrolls(axis)) {
    speed = 0;
    return;
  }
  const float overshoot = Measure(axis).Overshoot();
  if (_movement == ScrollMovement::Elastic && std::abs(overshoot) > kRestDistance) {
    // One step of a critically damped spring, solved exactly so that a long frame cannot upset it.
    const float stiffness = 2 / std::max(_elasticity, 0.001f);
    const float decay = std::exp(-stiffness * seconds);
    const float drift = (speed - stiffness * overshoot) * seconds;
    MoveContent(axis, overshoot + (drift - overshoot) * decay);
    speed = (speed - stiffness * drift) * decay;
    if (std::abs(speed) < kRestSpeed && std::abs(overshoot) < 1) {
      MoveContent(axis, Measure(axis).Overshoot());
      speed = 0;
    }
    return;
  }

  speed = _inertia ? speed * std::pow(_decelerationRate, seconds) : 0;
  if (std::abs(speed) < kRestSpeed) speed = 0;
  if (speed != 0) MoveContent(axis, speed * seconds);
  if (_movement == ScrollMovement::Clamped && std::abs(Measure(axis).Overshoot()) > kRestDistance) {
    MoveContent(axis, Measure(axis).Overshoot());
    speed = 0;
  }
}

}  // namespace engine
