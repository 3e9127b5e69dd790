#pragma once

#include "game/prelude.h"

namespace game::profile {

// What a reward other than a board item consists of. The numbers are saved, and the names make template paths.
NAMED_ENUM(TypeReward, None, Crystals, Energy, Custom, Star, NoAds, Dig, CastleJourney);

}  // namespace game::profile
