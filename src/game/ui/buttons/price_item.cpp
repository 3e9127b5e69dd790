/*
 * Switches a line between a text label and an unlimited sign, hiding one whenever it shows the
 * other, with counts arriving as text through `SetLabel`.
 */
#include "game/ui/buttons/price_item.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/layout/linear_layout_group.h"

namespace game::ui {
namespace {

constexpr float kSidePadding = 27;

}  // namespace

REGISTER_CLASS(PriceItem);

void PriceItem::Describe(Fields<PriceItem>& fields) {
  fields.Required("_horizontalLayoutGroup", &PriceItem::_horizontalLayoutGroup);
  fields.Required("_label", &PriceItem::_label);
  fields.Required("_unlimitedObject", &PriceItem::_unlimitedObject);
}

void PriceItem::SetLabel(std::string_view label) {
  _label->Node().SetActive(true);
  _label->SetText(label);
  _unlimitedObject->SetActive(false);
  // `SetUnlimited` does not touch the layout, so once a label has been shown, this padding and
  // spacing stay in force for the sign too.
  _horizontalLayoutGroup->SetLeftPadding(kSidePadding);
  _horizontalLayoutGroup->SetRightPadding(kSidePadding);
  _horizontalLayoutGroup->SetSpacing(0);
}

void PriceItem::SetUnlimited() {
  _label->Node().SetActive(false);
  _unlimitedObject->SetActive(true);
}

}  // namespace game::ui
