#pragma once

#include "engine/ui/mask.h"
#include "game/prelude.h"
#include "game/ui/effects/stencil.h"

namespace game::ui {

// Clips every picture, text and figure below it to the shape of its own image. The renderer finds what is below a mask
// afresh in each frame, so there is nothing to refresh when children come and go, masks nest by themselves, and the
// figures inside need no stencil settings. The number matters only to shader masks, which may be anywhere in the scene.
class MaskStencil : public Mask {
 public:
  // An object with this tag is left unclipped, with everything below it.
  static inline const std::string IgnoreTag{kIgnoreMaskTag};

  static void Describe(Fields<MaskStencil>& fields);

  void SetStencilIDMask(int value) { StencilID = value; }
  void SetStencilComparisonMask(int value) { _comparison = static_cast<StencilComparison>(value); }
  void SetStencilOperationMask(int value) { _operation = static_cast<StencilOperation>(value); }

  int Id() const override;

  int StencilID = 1;

 private:
  StencilComparison _comparison = StencilComparison::Always;
  StencilOperation _operation = StencilOperation::Replace;
};

// Does what the ignore tag does, for an object that needs its tag for something else.
class IgnoreMaskStencil : public IgnoreMask {};

}  // namespace game::ui
