#pragma once

#include <optional>

#include "game/side_events/dig/armor_item_data.h"

namespace game::side_events {

class ArmorItemSettings;

// Scatters the pieces over a board of that size, each turned at random and none on another. Gives nothing when they
// cannot all fit. The search backtracks, so keep the pieces few.
std::optional<ArmorItems> PlaceArmorItems(std::vector<Ref<ArmorItemSettings>> items, int width, int height);

}  // namespace game::side_events
