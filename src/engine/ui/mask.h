#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {

// Masks clip the graphics below their object, whatever canvas those are on, and keep the pointer from hitting them
// outside the mask's rectangle. They nest. An object with this tag or an IgnoreMask component is, with everything
// below it, free of the masks above it and of every sprite-shaped mask.
inline constexpr std::string_view kIgnoreMaskTag = "IgnoreMask";

class IgnoreMask : public Component {};

// Clips to the object's rectangle (to its upright bounding box, when it is turned). Costs no draw call.
class RectMask : public Component {};

// Clips to the opacity of the graphic on the same object, soft edges included. That graphic's colour does not matter.
class Mask : public Component {
 public:
  static void Describe(Fields<Mask>& fields);

  // Whether the graphic is also drawn, behind what it clips.
  bool ShowsGraphic() const { return _showGraphic; }
  void SetShowGraphic(bool value) { _showGraphic = value; }

  // The number by which a material's MaskTest finds this mask; 0 for none.
  virtual int Id() const { return 0; }

 private:
  bool _showGraphic = false;
};

}  // namespace engine
