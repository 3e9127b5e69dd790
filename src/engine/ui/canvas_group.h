#pragma once

#include "engine/scene/component.h"

namespace engine {

// Fades its object and everything below, and can let the pointer pass through all of it. Nested groups multiply, also
// across canvases. A faded-out group is still hit while it blocks raycasts.
class CanvasGroup : public Component {
 public:
  static void Describe(Fields<CanvasGroup>& fields);

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);  // clamped to 0..1

  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }

  // A group that ignores its parents starts afresh: their alpha and their raycast switch do not reach it.
  bool IgnoresParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

 private:
  float _alpha = 1;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace engine
