/*
 * Hangs the arrow on one of three dummies and moves the bubble's pivot to the same side, so that
 * the bubble extends away from its arrow. The direction names where the body goes, which is why
 * the left one uses the right dummy.
 */
#include "game/ui/bubbles/target_bubble.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/shell/helpers/rect_transform_extensions.h"
#include "game/shell/helpers/transform_extensions.h"
#include "game/shell/text/text_extensions.h"

namespace game::ui {

REGISTER_CLASS(TargetBubble);

void TargetBubble::Describe(Fields<TargetBubble>& fields) {
  fields.Base<Bubble>();
  fields.Required("_label", &TargetBubble::_label);
  fields.Required("_arrowObject", &TargetBubble::_arrowObject);
  fields.Required("_leftDummy", &TargetBubble::_leftDummy);
  fields.Required("_centerDummy", &TargetBubble::_centerDummy);
  fields.Required("_rightDummy", &TargetBubble::_rightDummy);
}

void TargetBubble::SetText(std::string_view label) {
  shell::SetLocalizedText(_label, label);
}

void TargetBubble::SetStretchDirection(Vec2 direction) {
  if (Approximately(direction, kLeft)) {
    // Pivot 1 is the right edge, so a bubble 200 wide lies wholly to the left of its position.
    PlaceArrow(_rightDummy, 1, 1);
  } else if (Approximately(direction, kZero)) {
    PlaceArrow(_centerDummy, 0.5f, 1);
  } else if (Approximately(direction, kRight)) {
    // The one case that mirrors the arrow, with the pivot on the left edge.
    PlaceArrow(_leftDummy, 0, -1);
  }
}

void TargetBubble::PlaceArrow(Ref<SceneObject> dummy, float pivotX, float scaleX) {
  _arrowObject->SetParent(dummy, false);
  // Local to the new parent, so it must come after the change of parent to land on the dummy
  // itself.
  _arrowObject->SetLocalPosition(kZero);
  shell::TransformExtensions::SetLocalScaleX(_arrowObject, scaleX);
  shell::RectTransformExtensions::SetPivotX(_rectTransform, pivotX);
}

}  // namespace game::ui
