/*
 * Writes the badge's text and then pops the badge in or out, as the count or the text calls for.
 */
#include "game/ui/widgets/counter.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/layout/layout.h"
#include "game/ui/animation/transition.h"

namespace game::ui {
namespace {

constexpr float kScaleTime = 0.4f;

}  // namespace

REGISTER_CLASS_AS(Counter, "Interface.Counter");

void Counter::Describe(Fields<Counter>& fields) {
  fields.Base<SortedView>();
  fields.Required("_rectTransform", &Counter::_rectTransform);
  fields.Required("_countText", &Counter::_countText);
  fields.Optional("_scale", &Counter::_scale);
}

void Counter::UpdateView(std::string_view text, bool isShown, bool smoothly) {
  _countText->SetText(text);
  // The layout is rebuilt at once, so that the badge already fits the new text when the pop
  // starts.
  Layout::RebuildNow(*_rectTransform);
  Pop(isShown, smoothly, kScaleTime).Scale(_scaleLtd, this, isShown ? kOne * _scale : kZero);
}

}  // namespace game::ui
