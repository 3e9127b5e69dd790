/*
 * Writes the label once, at creation. The version follows the localized prefix directly, so a
 * space between them has to come from the prefix text.
 */
#include "game/shell/widgets/version_game_label.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/shell/text/text_extensions.h"
#include "platform/device.h"

namespace game::shell {

REGISTER_CLASS(VersionGameLabel);

constexpr int kVersionPrefixText = 625;

void VersionGameLabel::Describe(Fields<VersionGameLabel>& fields) {
  fields.Required("_label", &VersionGameLabel::_label);
}

void VersionGameLabel::SetVersion() {
  SetLocalizedText(_label, GetText(kVersionPrefixText).append(platform::kApplicationVersion));
}

}  // namespace game::shell
