/*
 * Fills the label with localized text, by number or by string, and holds back the bubble's fade
 * until the text's shadow has had time to go.
 */
#include "game/ui/bubbles/simple_bubble.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/shell/helpers/graphic_extensions.h"
#include "game/shell/text/text_extensions.h"

namespace game::ui {
namespace {

constexpr float kShadowTimeShare = 0.2f;

}  // namespace

REGISTER_CLASS(SimpleBubble);

void SimpleBubble::Describe(Fields<SimpleBubble>& fields) {
  fields.Base<Bubble>();
  fields.Required("_label", &SimpleBubble::_label);
}

void SimpleBubble::SetText(int textId) {
  shell::SetLocalizedText(_label, textId);
}

void SimpleBubble::SetText(std::string_view label) {
  shell::SetLocalizedText(_label, label);
}

void SimpleBubble::Hide(bool smoothly, float time, float delay, Action onComplete) {
  const float shadowTime = time * kShadowTimeShare;
  if (smoothly && _label->HasShadow()) shell::ShadowExtensions::LeanAlpha(_label, 0, shadowTime).Delay(delay);
  // With a time of 1 and no delay, the shadow fades from 0 to 0.2 seconds and the bubble from 0.2
  // to 1.2. The wait is added for a label without a shadow too.
  Bubble::Hide(smoothly, time, delay + shadowTime, onComplete);
}

}  // namespace game::ui
