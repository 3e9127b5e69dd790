#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "game/prelude.h"

namespace game::shell {

// A row's side paddings, set at once or tweened through whole numbers.
namespace HorizontalLayoutGroupExtension {

inline void SetLeftPadding(Ref<LayoutGroup> group, int value) {
  group->SetLeftPadding(static_cast<float>(value));
}
inline void SetRightPadding(Ref<LayoutGroup> group, int value) {
  group->SetRightPadding(static_cast<float>(value));
}
Tween SetLeftPadding(Ref<LayoutGroup> group, int value, float time, Action onUpdate = {});
Tween SetRightPadding(Ref<LayoutGroup> group, int value, float time, Action onUpdate = {});

}  // namespace HorizontalLayoutGroupExtension

// An element's preferred width, tweened through whole numbers.
namespace LayoutElementExtensions {

Tween SetPreferredWidth(Ref<LayoutElement> element, int value, float time, float delay = 0, Action onComplete = {},
                        Action onUpdate = {});

}  // namespace LayoutElementExtensions

}  // namespace game::shell
