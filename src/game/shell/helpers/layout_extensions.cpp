/*
 * Tweens layout paddings and widths from their present value to a whole target. All go through
 * TweenWhole, which drops the fraction before a setter sees the number.
 */
#include "game/shell/helpers/layout_extensions.h"

#include <cmath>

namespace game::shell {
namespace {

Tween TweenWhole(NodeRef target, float from, int to, float time, Callback<float> apply) {
  // The tween itself still runs in fractions, and truncation goes towards zero: on the way from 10
  // to 20, 12.7 is applied as 12. A starting value of 10.5 is likewise applied as 10.
  return Tween::Value(target, from, static_cast<float>(to), time,
                      Unowned([apply](float value) { apply(std::trunc(value)); }));
}

}  // namespace

Tween HorizontalLayoutGroupExtension::SetLeftPadding(Ref<LayoutGroup> group, int value, float time, Action onUpdate) {
  return TweenWhole(group, group->LeftPadding(), value, time, {group.Get(), &LayoutGroup::SetLeftPadding})
      .OnUpdate(std::move(onUpdate));
}

Tween HorizontalLayoutGroupExtension::SetRightPadding(Ref<LayoutGroup> group, int value, float time, Action onUpdate) {
  return TweenWhole(group, group->RightPadding(), value, time, {group.Get(), &LayoutGroup::SetRightPadding})
      .OnUpdate(std::move(onUpdate));
}

Tween LayoutElementExtensions::SetPreferredWidth(Ref<LayoutElement> element, int value, float time, float delay,
                                                 Action onComplete, Action onUpdate) {
  return TweenWhole(element, element->PreferredWidth(), value, time, {element.Get(), &LayoutElement::SetPreferredWidth})
      .Delay(delay)
      .OnUpdate(std::move(onUpdate))
      .OnComplete(std::move(onComplete));
}

}  // namespace game::shell
