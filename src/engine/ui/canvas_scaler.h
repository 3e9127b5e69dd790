#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Makes a root object cover the screen exactly, scaled so that the screen is as wide or as high as the reference
// resolution in the object's own units.
class CanvasScaler : public Component {
 public:
  static void Describe(Fields<CanvasScaler>& fields);

  Vec2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vec2 resolution);

  // 0 matches the width, 1 the height.
  float MatchWidthOrHeight() const { return _match; }
  void SetMatchWidthOrHeight(float match);

 protected:
  void WhenCreated() override { Apply(); }

 private:
  void Apply();

  Vec2 _referenceResolution{1080, 2048};
  float _match = 1;
};

}  // namespace engine
