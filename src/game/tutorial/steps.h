/*
 * Holds the strings by which tutorial steps and the board items they look for are known, so that
 * checks, hooks and the overlay agree on one spelling. A step name becomes a profile flag once the
 * controller puts a prefix before it, and the same name tells which step the overlay is showing.
 * Item names are matched against the items on a board. The two namespaces must stay apart, since
 * both have a kHarvestBonus with a different value.
 */
#pragma once

// The names of the tutorial's steps. Those of passed steps are saved, so their spelling must stay as it is.
namespace game::tutorial::Step {

inline constexpr const char* kFirstOpenGameBoard = "first_open_game_board";
inline constexpr const char* kMergeToolbox1 = "merge_01_toolbox";
inline constexpr const char* kMergeToolbox2 = "merge_02_toolbox";
inline constexpr const char* kMergeToolbox3 = "merge_03_toolbox";
inline constexpr const char* kTakeBasket = "take_03_basket";
inline constexpr const char* kMergeBasket = "merge_03_basket";
inline constexpr const char* kCollectedMaxCountStar = "collected_max_count_star";
inline constexpr const char* kBuild = "build";
inline constexpr const char* kTakeFirstSticker = "take_first_sticker";
inline constexpr const char* kTakeFirstSticker2 = "take_first_sticker_2";
inline constexpr const char* kClickOnPlayButton = "click_on_play_button";

inline constexpr const char* kEnergyX2 = "energy_x2";
inline constexpr const char* kStorage1 = "storage_tutorial_1";
inline constexpr const char* kStorage2 = "storage_tutorial_2";
inline constexpr const char* kStorage3 = "storage_tutorial_3";
inline constexpr const char* kDailyTask1 = "daily_task_1";
inline constexpr const char* kDailyTask2 = "daily_task_2";
// The mixture of camel case and underscores has to stay: a respelled name gives another flag, and
// players who had passed the step would count as new to it.
inline constexpr const char* kTransitionToServingdishes = "transitionToServingdishes";
inline constexpr const char* kTransitionToLampButterfly = "transitionToLampButterfly";
inline constexpr const char* kMergeAnvilParts = "mergeAnvilParts";
inline constexpr const char* kUseAnvil = "useAnvil";
inline constexpr const char* kTakeItemInAnvil = "takeItemInAnvil";
inline constexpr const char* kTransitionCasket = "transition_casket_to_main_game_field";
inline constexpr const char* kLocker = "locker";
inline constexpr const char* kSpawnOnSpawner = "spawn_on_spawner";

inline constexpr const char* kHarvestBox = "box_items_summer_harvest";
inline constexpr const char* kHarvestMerge = "merge_summer_harvest";
// Its check does not ask whether the step was passed, so this hint can return whenever the harvest
// field is stuck again.
inline constexpr const char* kHarvestClearing = "clearing_field_summer_harvest_dialog_tutorial";
inline constexpr const char* kHarvestBonus = "summer_harvest_bonus";
inline constexpr const char* kUseBattlepassFieldItem = "use_battlepass_field_item";
// Whether this hint is due is read from the state of the dig, not from a passed step.
inline constexpr const char* kArmorFirstItem = "armor_first_item";

// Every hint towards an order shows under this name.
inline constexpr const char* kCompletingTask = "completing_task";
// A profile that has it gets no order hints.
inline constexpr const char* kCompleteTask = "complete_task";

}  // namespace game::tutorial::Step

// The items that the steps look for.
namespace game::tutorial::ItemName {

inline constexpr const char* kToolbox1 = "01_toolbox";
inline constexpr const char* kToolbox2 = "02_toolbox";
inline constexpr const char* kToolbox3 = "03_toolbox";
inline constexpr const char* kBasket = "03_basket";
inline constexpr const char* kTableLinen = "05_buffet_02";
inline constexpr const char* kCandles = "06_buffet_01";
// The anvil search builds the names 03_anvil, 02_anvil and 01_anvil from numbers, so renaming the
// parts means changing that search as well.
inline constexpr const char* kLastAnvilPart = "03_anvil";
inline constexpr const char* kAnvil = "04_anvil";
inline constexpr const char* kFirstHarvestItem = "01_summer_harvest_main_01";
// Looked up as the result of a merge: the hint points at the two items that would make it.
inline constexpr const char* kSecondHarvestItem = "02_summer_harvest_main_01";
inline constexpr const char* kHarvestBonus = "05_summer_harvest_bonus_01";

}  // namespace game::tutorial::ItemName
