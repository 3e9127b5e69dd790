#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/layout/layout_source.h"

namespace engine {

// Gives its object the preferred width or height of the text or layout group on it. The object grows about its pivot.
class ContentFitter : public Component {
 public:
  static void Describe(Fields<ContentFitter>& fields);

  bool Fits(Axis axis) const { return axis == Axis::Horizontal ? _horizontal : _vertical; }
  void SetFits(Axis axis, bool value);

  // The size that an enabled fitter on `object` gives it, if there is one for that axis.
  static std::optional<float> FittedSize(const SceneObject& object, Axis axis);

 protected:
  void WhenEnabled() override;
  void WhenResized() override;

 private:
  bool _horizontal = false;
  bool _vertical = false;
};

}  // namespace engine
