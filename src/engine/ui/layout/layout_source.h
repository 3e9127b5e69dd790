#pragma once

#include "engine/core/math.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

inline float& Along(Vec2& vector, Axis axis) {
  return axis == Axis::Horizontal ? vector.x : vector.y;
}
inline float Along(const Vec2& vector, Axis axis) {
  return axis == Axis::Horizontal ? vector.x : vector.y;
}

// The room an object asks for on one axis. A negative value leaves the matter to the object's other components.
struct LayoutSizes {
  float min = -1;
  float preferred = -1;
  // Its weight when room beyond the preferred sizes is shared out.
  float flexible = -1;
};

// Implemented by components that have a say in the size of their object. Widths are settled first, so a height may
// depend on the width. Call Layout::MarkDirty when the answer changes.
class LayoutSource {
 public:
  virtual LayoutSizes MeasureLayout(Axis axis) const = 0;
  // Of several sources on one object the highest priority counts, and among equals the largest value.
  virtual int LayoutPriority() const { return 0; }

 protected:
  ~LayoutSource() = default;
};

}  // namespace engine
