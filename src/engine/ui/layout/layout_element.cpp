/*
 * Reports sizes stated by hand to Layout::Measure, as one source among the object's components,
 * and queues a rebuild when they change.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/core/class_registry.h"
#include "engine/ui/layout/layout.h"

namespace engine {

REGISTER_CLASS(LayoutElement);

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
  fields.Optional("minWidth", &LayoutElement::_minWidth);
  fields.Optional("minHeight", &LayoutElement::_minHeight);
  fields.Optional("preferredWidth", &LayoutElement::_preferredWidth);
  fields.Optional("preferredHeight", &LayoutElement::_preferredHeight);
  fields.Optional("flexibleWidth", &LayoutElement::_flexibleWidth);
  fields.Optional("flexibleHeight", &LayoutElement::_flexibleHeight);
  fields.Optional("ignoreLayout", &LayoutElement::_ignoreLayout);
}

void LayoutElement::SetIgnoreLayout(bool value) {
  // Layout::MarkDirty climbs to the parent's group without asking whether this object takes part,
  // so the siblings also close up when it leaves.
  _ignoreLayout = value;
  MarkDirty();
}

LayoutSizes LayoutElement::MeasureLayout(Axis axis) const {
  // A size left at -1 casts no vote, so another source on the object still decides it.
  if (axis == Axis::Horizontal) return {_minWidth, _preferredWidth, _flexibleWidth};
  return {_minHeight, _preferredHeight, _flexibleHeight};
}

void LayoutElement::Change(float& size, float value) {
  if (size == value) return;
  size = value;
  MarkDirty();
}

void LayoutElement::MarkDirty() {
  Layout::MarkDirty(Node());
}

}  // namespace engine
