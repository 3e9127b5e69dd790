#pragma once

#include "game/prelude.h"

namespace game::ui {

// Every kind of dialog. The template of a kind is "Dialogs/" and its name.
NAMED_ENUM(TypeDialog, None, PlayToBuildLocation, Cheater, ItemInfo, PersonsDialog, BuyEnergy, CutScene, Store, Options,
           Wait, BalloonAdventure, Storage, Casket, Stickers, DailyRewards, DailyTasks, Rate, ChestReward, Tutorial,
           Academy, DailyTasksEnd, Info, Test, Exit, CloudSave, KnightsTournamentState, ComingSoon, KnightsTournament,
           KnightsTournamentReward, TournamentConnectError, KnightsTournamentAbout, BannerWarning, SummerHarvest,
           SummerHarvestAbout, SummerHarvestInfo, SummerHarvestReward, Update, MergeActivitiesNotMerge, ViewLocations,
           ChristmasGoldenPass, AboutChristmas, BattlePassLevelUp, ChristmasInfo, ChristmasAvailableReward,
           ChristmasGoldenPassOffer, Confirmation, SummerHarvestStickers, NewVersion, ArchersTournament,
           ArchersTournamentAbout, ArchersTournamentState = 51, EditUser = 53, CraftsFair, CraftsFairAbout,
           CraftsFairInfo, CraftsFairReward, CraftsFairStickers, ConfirmRemoveProgress, MoreGames,
           EasterPreparationsInfo, AboutEasterPreparations, EasterPreparationsGoldenPassOffer,
           EasterPreparationsAvailableReward, EasterPreparationsGoldenPass, TermsConsent, MinstrelFestival,
           MinstrelFestivalAbout, MinstrelFestivalInfo, MinstrelFestivalReward, MinstrelFestivalStickers,
           JumpingContestTournament, JumpingContestTournamentAbout, JumpingContestTournamentState,
           JumpingContestTournamentWin, NewLocation, StoreReward, LocationBook, FoolsKingInfo, AboutFoolsKing,
           FoolsKingGoldenPassOffer, FoolsKingAvailableReward, FoolsKingGoldenPass, StorageConfirmation, DigInfo, Dig,
           DigAbout = 88, Treasury, NewMoonInfo, AboutNewMoon, NewMoonGoldenPassOffer, NewMoonAvailableReward,
           NewMoonGoldenPass, AcademyInfo, HalloweenInfo, AboutHalloween, HalloweenGoldenPassOffer,
           HalloweenAvailableReward, HalloweenGoldenPass, CastleJourney, CastleJourneyAbout, CastleJourneyInfo);

}  // namespace game::ui
