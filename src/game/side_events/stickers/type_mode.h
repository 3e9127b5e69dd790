#pragma once

#include "game/prelude.h"

namespace game::side_events::Stickers {

// Whose album it is: the main board's, or that of a merge activity.
NAMED_ENUM(TypeMode, Default, SummerHarvest, CraftsFair, MinstrelFestival);

}  // namespace game::side_events::Stickers
