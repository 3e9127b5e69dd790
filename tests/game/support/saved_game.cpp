/*
 * Turns a short description of a player's progress into the flags, profile and board that the game
 * finds at its next launch. `Prepare` starts a blank game to reach the settings, works out from
 * them whatever depends on the castle or the item catalogue, quits, and only then writes to the
 * device. Item names on the board and in the box are resolved by `ItemNamed`, which reads the
 * merge catalogue and so has to run before the quit.
 */
#include "game/support/saved_game.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/fields.h"
#include "engine/core/strings.h"
#include "game/board/coordinates.h"
#include "game/castle/locations/location_settings.h"
#include "game/castle/story/persons_dialog_content.h"
#include "game/merge/merge_controller.h"
#include "game/merge/merge_settings.h"
#include "game/shell/helpers/dictionary_extensions.h"
#include "game/shell/settings/update_settings.h"
#include "support/harness.h"

namespace support {
namespace {

using namespace game;

using Texts = std::vector<std::string>;

// The hundreds of a level give the location and the rest the objects built there: level 215 is
// location 2 with 15 objects.
constexpr int kLevelsPerLocation = 100;

// Each name is saved as a flag with a prefix, as in "tutorial_step_build". A step that is not
// listed stays unset, so a test could still run into it.
constexpr const char* kTutorialSteps[] = {"first_open_game_board",
                                          "merge_01_toolbox",
                                          "merge_02_toolbox",
                                          "merge_03_toolbox",
                                          "take_03_basket",
                                          "merge_03_basket",
                                          "collected_max_count_star",
                                          "build",
                                          "take_first_sticker",
                                          "take_first_sticker_2",
                                          "click_on_play_button",
                                          "energy_x2",
                                          "storage_tutorial_1",
                                          "storage_tutorial_2",
                                          "storage_tutorial_3",
                                          "daily_task_1",
                                          "daily_task_2",
                                          "transitionToServingdishes",
                                          "transitionToLampButterfly",
                                          "mergeAnvilParts",
                                          "useAnvil",
                                          "takeItemInAnvil",
                                          "transition_casket_to_main_game_field",
                                          "locker",
                                          "spawn_on_spawner",
                                          "box_items_summer_harvest",
                                          "merge_summer_harvest",
                                          "clearing_field_summer_harvest_dialog_tutorial",
                                          "summer_harvest_bonus",
                                          "use_battlepass_field_item",
                                          "armor_first_item",
                                          "completing_task",
                                          "complete_task",
                                          "special_task_3",
                                          "special_task_5",
                                          "special_task_7",
                                          "special_task_8",
                                          "special_task_9",
                                          "special_task_11"};

// A day of tasks that never ends, and a calendar with nothing left to take.
constexpr std::string_view kQuietDailies = R"({
  "dailyTasks": {"isAvailable": true, "time": 1e9, "finalRewardName": "final_reward", "finalRewardReceived": true},
  "dailyRewards": {"takenRewardIds": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13]}
})";

void AddCastleFlags(int level, Texts& flags) {
  const int locationId = level / kLevelsPerLocation;
  // Level 215 marks location 1 as completed, while level 107 marks none. The current location is
  // never marked, even if all of it is built.
  for (int id = 1; id < locationId; ++id) flags.push_back(fmt::format("location_{}_completed", id));

  const auto location = Assets::Load<castle::LocationSettings>(castle::LocationSettings::PathOf(locationId));
  // A conversation counts as past when a flag with its name is saved.
  if (const auto opening = location->PersonsDialogAfterTransition()) flags.push_back(opening->GetName());

  // The first objects of this sorted list are taken as the built ones, so a change of the order
  // changes what stands at a given level.
  const castle::LocationObjectsSettings objects = location->GetLocationObjectSettingsSortingByGroup();
  // Capped by what the location has: level 130 in a location of 20 objects builds all 20.
  const size_t countBuilt = std::min<size_t>(level % kLevelsPerLocation, objects.size());
  for (size_t i = 0; i < countBuilt; ++i) {
    flags.push_back(objects[i]->GetFlagAfterBuild());
    const auto building = objects[i].As<castle::BuildObjectSettings>();
    // Only objects of the building kind can have a conversation of their own; for others the cast
    // gives null.
    if (building && building->PersonsDialogAfterBuild())
      flags.push_back(building->PersonsDialogAfterBuild()->GetName());
  }

  const size_t countGifts = location->GetRewards().size();
  const float progress = static_cast<float>(countBuilt) / static_cast<float>(objects.size());
  // The gifts split the progress into one more part than there are gifts. With 3 gifts, 10 of 20
  // objects are a progress of 0.5, which divided by 0.25 gives 2, so gifts 0 and 1 are past. With
  // all built the division gives 4, and the minimum keeps it at 3.
  const size_t countEarned = std::min<size_t>(countGifts, ToInt(progress / (1 / static_cast<float>(countGifts + 1))));
  for (size_t id = 0; id < countEarned; ++id)
    flags.push_back(fmt::format("location_{}_gifted_rewards_{}", locationId, id));
}

Value BoardDocument(const SavedGame& saved) {
  Value document = Value::Record();
  // Having no board differs from having an empty one. Without a board both members are left out
  // and the game builds its starting layout, while an empty list is saved as a generated board
  // with no items.
  if (saved.board) {
    document.Set("wasGenerated", true);
    Value& items = document.Set("gameField", Value::List());
    for (const PlacedItem& placed : *saved.board)
      items.Append(shell::DictionaryExtensions::Serialize(RecordOf(placed)));
  }
  // Written even when empty. Box items have no cell, so they are saved without the coordinates
  // that `RecordOf` adds.
  Value& box = document.Set("boxItems", Value::List());
  for (const std::string& item : saved.box) box.Append(ItemNamed(item)->Serialize());
  return document;
}

}  // namespace

// Searches the groups in the catalogue's order and returns the first match. "basket/03_basket"
// looks only into the group "basket", while "03_basket" alone looks into all, so give the group
// when several share a setting name.
Ref<board::ItemSettings> ItemNamed(const std::string& item) {
  const Texts names = Split(item, '/');
  for (const auto& group : merge::MergeController::Instance().GetAllMergeSettings()) {
    if (names.size() > 1 && group->GetGroupName() != names.front()) continue;
    if (group->IsContainsSetting(names.back())) return group->GetItemSettings(names.back());
  }
  throw std::invalid_argument("there is no item " + item);
}

shell::Record RecordOf(const PlacedItem& placed) {
  // Starts from the record that the game itself makes for a new item, so that only the cell and
  // its covers are set by hand.
  shell::Record record = ItemNamed(placed.item)->GetSerializeData();
  record["coordinates"] = board::Coordinates(placed.x, placed.y).Serialize();
  // The marks are the text "True", not a JSON boolean, and are left out when they do not apply.
  if (placed.isWebbed) record["isLockedWeb"] = "True";
  if (placed.isBoxed) record["inBox"] = "True";
  return record;
}

// Replaces nothing but what it names: each patch to the profile adds to those before it. An
// unknown item throws while the blank game runs, before anything is written.
void Prepare(Harness& game, const SavedGame& saved) {
  game.LaunchBlank();  // For the asset store.
  // These are set even for a player who has not passed the tutorial. The update's flag name comes
  // from settings, so it is read before the quit.
  Texts flags = {"was_shown_cut_scene", "was_accept_terms_consent", shell::UpdateSettings::Instance().GetFlagName()};
  AddCastleFlags(saved.level, flags);
  // Built now and kept as a plain value, since the items can no longer be looked up after the
  // quit.
  const Value board = BoardDocument(saved);
  game.Quit();

  if (saved.isTutorialPassed) {
    flags.push_back("firstOpenGameScreen");
    for (const char* step : kTutorialSteps) flags.push_back(fmt::format("tutorial_step_{}", step));
  }
  // The test's own flags are added to the derived ones and cannot take any of those back.
  flags.insert(flags.end(), saved.flags.begin(), saved.flags.end());
  for (const std::string& flag : flags) game.SetSavedFlag(flag);

  Value profile = Value::Record();
  profile.Set("userLevel", saved.level);
  // Has to agree with the location that `AddCastleFlags` works out, or the profile and the flags
  // would describe different castles.
  profile.Set("currentLocationId", saved.level / kLevelsPerLocation);
  profile.Set("countCrystals", saved.crystals);
  profile.Set("countStar", saved.stars);
  profile.Set("countEnergy", saved.energy);
  game.PatchSaved("profile", profile.ToJson());
  // A pack in the history counts as offered already, so the store does not open with it at the
  // start.
  if (!saved.isStarterPackOwed) {
    game.PatchSaved("profile", R"({"offers": {"historyOffers": ["com.quillmoorgames.fennimark_starter_pack"]}})");
  }
  if (!saved.hasDailies) game.PatchSaved("profile", kQuietDailies);
  // The balloon is in a pause that outlasts any test, so that its dialog does not open by itself.
  game.PatchSaved("profile", R"({"balloonAdventure": {"isAvailable": true, "time": 1e9}})");
  // `PrepareOrders` patches its tasks into this same document under a key of their own, so a test
  // can use both.
  game.PatchSaved("main_game_field", board.ToJson());
}

}  // namespace support
