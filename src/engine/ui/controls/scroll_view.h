#pragma once

#include "engine/core/event.h"
#include "engine/core/named_enum.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"
#include "engine/ui/layout/layout_source.h"

namespace engine {

// What happens at the ends: the content stretches past them and springs back, or stops dead.
NAMED_ENUM(ScrollMovement, Elastic, Clamped);

// Moves a content rectangle behind a viewport by dragging, with inertia, and vertically also by the wheel. It clips
// nothing (that takes a mask) and needs a raycast target on or below its object to be grabbed by. Content smaller than
// the viewport rests where its pivot says. A disabled view leaves its content alone, but can still be positioned.
//
// A subclass can hand a drag to an outer view by calling that view's drag operations in place of these.
class ScrollView : public Component, public PointerDragHandler, public WheelHandler {
 public:
  static void Describe(Fields<ScrollView>& fields);

  // Raised with the normalized position, at most once a frame, when the content has moved.
  Event<Vec2> OnValueChanged;

  Ref<SceneObject> Content() const { return _content; }
  void SetContent(Ref<SceneObject> content) { _content = content; }
  // The content's parent, unless an object further up was bound.
  Ref<SceneObject> Viewport() const;

  // The axes that the player can scroll.
  bool IsHorizontal() const { return _horizontal; }
  void SetHorizontal(bool value) { _horizontal = value; }
  bool IsVertical() const { return _vertical; }
  void SetVertical(bool value) { _vertical = value; }

  // (0, 0) shows the content's bottom left corner and (1, 1) its top right one. Setting it lays out whatever is
  // waiting first, and stops the movement on that axis.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalized(Axis::Horizontal, x); }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y) { SetNormalized(Axis::Vertical, y); }

  // In the viewport's units a second.
  Vec2 Velocity() const { return _velocity; }
  void StopMovement() { _velocity = {}; }
  bool IsDragging() const { return _dragging; }

  void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(float notches) override;

 protected:
  void LateTick() override;
  void WhenDisabled() override;

 private:
  // Where the content lies on one axis, in the viewport's space.
  struct Track {
    // How far its left or bottom side is beyond the viewport's; within 0..range while the viewport is covered.
    float offset = 0;
    float range = 0;
    float viewSize = 0;

    float Overshoot() const;
  };

  bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? _horizontal : _vertical; }
  Track Measure(Axis axis) const;
  void MoveContent(Axis axis, float distance);
  void SetNormalized(Axis axis, float value);
  void Coast(Axis axis, float seconds);

  Ref<SceneObject> _content;
  Ref<SceneObject> _viewport;
  bool _horizontal = false;
  bool _vertical = false;
  ScrollMovement _movement = ScrollMovement::Elastic;
  // Roughly the seconds that springing back takes.
  float _elasticity = 0.1f;
  bool _inertia = true;
  // The share of the speed that is left after a second.
  float _decelerationRate = 0.135f;

  bool _dragging = false;
  // The last position of the dragging pointer, in the viewport's space.
  Vec2 _dragPointer;
  Vec2 _velocity;
  Vec2 _lastContentPosition;
};

}  // namespace engine
