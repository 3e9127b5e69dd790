#pragma once

#include "engine/core/named_enum.h"

namespace game::events {

// The timed activities that the scheduler knows. Profile flags hold them by name.
NAMED_ENUM(TypeActivity, None, Academy, KnightsTournament, SummerHarvest, BattlePassChristmas, ArchersTournament,
           CraftsFair, EasterPreparations, MinstrelFestival, JumpingContestTournament, FoolsKing, Dig, NewMoon,
           Halloween, CastleJourney);

}  // namespace game::events
