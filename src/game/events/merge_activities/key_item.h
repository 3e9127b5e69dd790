#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace game::events {

// Placeholder: answers as when nothing is running.
class KeyItem : public Component {
 public:
  void SetEnableOverrideSorting(bool /*value*/) {}
  void SetSortingLayerAndOrder(std::string_view /*layer*/, int /*order*/) {}
  void SetParent(NodeRef parent) { Node().SetParent(parent); }
  void SetScaleRoot(float /*scale*/, float /*time*/, float /*delay*/, Action onComplete, Ease /*ease*/) {
    onComplete();
  }
  void MoveRootCurveToLocalPosition(Vec2 /*position*/, float /*time*/, float /*delay*/, Action onComplete,
                                    float /*angle*/, float /*curveLength*/, Ease /*ease*/) {
    onComplete();
  }
};

}  // namespace game::events
