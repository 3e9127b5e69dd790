/*
 * Passes a text from other code on to the label through `SetLocalizedText`, so callers need not
 * know the label itself.
 */
#include "game/shell/widgets/info_label.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/shell/text/text_extensions.h"

namespace game::shell {

REGISTER_CLASS(InfoLabel);

void InfoLabel::Describe(Fields<InfoLabel>& fields) {
  fields.Required("_label", &InfoLabel::_label);
}

void InfoLabel::SetText(std::string_view text) {
  SetLocalizedText(_label, text);
}

}  // namespace game::shell
