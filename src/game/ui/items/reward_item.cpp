/*
 * Binds a reward's kind, icon and count label to its template; the label may be left out, and a
 * count set without one is dropped.
 */
#include "game/ui/items/reward_item.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"

namespace game::ui::Items {

REGISTER_CLASS_AS(RewardItem, "Interface.Items.RewardItem");

void RewardItem::Describe(Fields<RewardItem>& fields) {
  fields.Optional("_typeItem", &RewardItem::_typeItem);
  fields.Optional("_countLabel", &RewardItem::_countLabel);
  fields.Required("_gameItem", &RewardItem::_gameItem);
}

void RewardItem::SetCountLabel(std::string_view text) {
  if (_countLabel) _countLabel->SetText(text);
}

}  // namespace game::ui::Items
