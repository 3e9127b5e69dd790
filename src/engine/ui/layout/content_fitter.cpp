/*
 * Turns what an object's layout sources ask for into a size the layout pass can apply. The setter
 * and the callbacks queue a rebuild through Layout::MarkDirty, and FittedSize is asked for the
 * result during that rebuild.
 */
#include "engine/ui/layout/content_fitter.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout.h"

namespace engine {

REGISTER_CLASS(ContentFitter);

void ContentFitter::Describe(Fields<ContentFitter>& fields) {
  fields.Optional("horizontal", &ContentFitter::_horizontal);
  fields.Optional("vertical", &ContentFitter::_vertical);
}

void ContentFitter::SetFits(Axis axis, bool value) {
  (axis == Axis::Horizontal ? _horizontal : _vertical) = value;
  Layout::MarkDirty(Node());
}

std::optional<float> ContentFitter::FittedSize(const SceneObject& object, Axis axis) {
  const Ref<ContentFitter> fitter = object.Get<ContentFitter>();
  if (!fitter || !fitter->IsEnabled() || !fitter->Fits(axis)) return std::nullopt;
  const LayoutSizes sizes = Layout::Measure(object, axis);
  // A measured minimum of 120 beats a preferred 80; when no source states either, both are -1 and
  // the object keeps its size.
  const float size = std::max(sizes.min, sizes.preferred);
  return size >= 0 ? std::optional(size) : std::nullopt;
}

void ContentFitter::WhenEnabled() {
  Layout::MarkDirty(Node());
}

void ContentFitter::WhenResized() {
  Layout::MarkDirty(Node());
}

}  // namespace engine
