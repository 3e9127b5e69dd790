/*
 * Fills a bubble with two lines of text chosen by the multiplier and lays it out before returning.
 * The order matters: both texts first, then each row, then the bubble around them.
 */
#include "game/hud/energy_multiplier_bubble.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/layout/layout.h"
#include "game/shell/text/text_extensions.h"
#include "game/shell/text/text_format.h"

namespace game::hud {
namespace {

constexpr int kTextCost = 439;
constexpr int kTextBetterItems = 440;
constexpr int kTextUsualItems = 447;

}  // namespace

REGISTER_CLASS(EnergyMultiplierBubble);

void EnergyMultiplierBubble::Describe(Fields<EnergyMultiplierBubble>& fields) {
  fields.Base<Bubble>();
  fields.Required("_row1", &EnergyMultiplierBubble::_row1);
  fields.Required("_row2", &EnergyMultiplierBubble::_row2);
  fields.Required("_label1", &EnergyMultiplierBubble::_label1);
  fields.Required("_label2", &EnergyMultiplierBubble::_label2);
}

void EnergyMultiplierBubble::Init(int countEnergy) {
  Bubble::Init();
  shell::SetLocalizedText(_label1, shell::FormatText(kTextCost, countEnergy));
  // Only 1 takes the usual wording; any other value, such as 2, takes the better one.
  shell::SetLocalizedText(_label2, countEnergy == 1 ? kTextUsualItems : kTextBetterItems);
  // Sizes are settled from the inside out, so the bubble is not sized by rows that still have
  // their old width.
  Layout::RebuildNow(*_row1);
  Layout::RebuildNow(*_row2);
  // Its owner measures it at once, to keep it on the screen.
  Layout::RebuildNow(Node());
}

}  // namespace game::hud
