/*
 * Works out from the settings what generators a player is sure to own, and what can be made with
 * them. The constructor feeds `Add` with the certain sources; `Add` unpacks containers and reduces
 * each lasting generator to a count of first-level parts in its group. `Generators` turns the
 * counts back into items, and `Reachable` grows its list from those. All of it reads the merge
 * catalogue and the assets, so both have to be available.
 */
#include "game/support/supply.h"

#include <bit>

#include "game/board/settings/chip_settings.h"
#include "game/board/settings/cover_settings.h"
#include "game/board/settings/factory_settings.h"
#include "game/castle/locations/location_settings.h"
#include "game/merge/merge_controller.h"
#include "game/orders/data/tasks_settings.h"
#include "game/profile/rewards/rewards.h"
#include "game/shell/helpers/list_extensions.h"

namespace support {

using namespace game;
using namespace game::board;
using merge::MergeController;
using shell::ListExtensions::Accept;
using shell::ListExtensions::Contains;

namespace {

// Only the answer for a factory depends on `atHand`, so it can grow as more items become known.
ItemSettingsList ProductsOf(Ref<ItemSettings> item, const ItemSettingsList& atHand) {
  if (const auto factory = item.As<FactorySettings>()) {
    ItemSettingsList outputs;
    for (const RecipeSettings& recipe : factory->GetRecipes()) {
      const auto isAtHand = [&](Ref<ItemSettings> input) { return Contains(atHand, input); };
      // One missing input rules the whole recipe out for now.
      if (std::ranges::all_of(recipe.inputItems, isAtHand)) Accept(outputs, recipe.outputItems);
    }
    return outputs;
  }
  // A generator yields only what it spawns; merging is followed for the remaining items.
  if (const auto generator = item.As<SpawningItemSettings>()) return generator->GetSpawnedItemsSettings();
  ItemSettingsList products = MergeController::Instance().GetHeirsItems(item);
  const auto chip = item.As<ChipSettings>();
  if (chip && chip->GetItemToTransition()) products.push_back(chip->GetItemToTransition());
  return products;
}

}  // namespace

const GameFieldSettings& StartingBoard() {
  return *Assets::Load<GameFieldSettings>("Scene/Screens/Game/GameField/StartingBoardSettings");
}

// Set before the body runs, because `Add` compares lockers with it. Level 215 gives 2, so the loop
// below takes the chest of location 1 only.
Supply::Supply(int userLevel) : _locationId(userLevel / 100) {
  for (const CellSettings& cell : StartingBoard().GetItemSettings()) Add(cell.GetItemSettings());
  // The last chest of a location is paid whatever luck the player had there.
  for (int id = 1; id < _locationId; ++id) {
    const auto location = Assets::Load<castle::LocationSettings>(castle::LocationSettings::PathOf(id));
    if (!location) continue;
    for (const Ref<profile::RewardSettings>& reward : location->GetFinalRewards()->rewards) {
      // Rewards that are not items, for which the cast gives null, are passed over.
      if (const auto item = reward.As<profile::RewardItemSettings>()) Add(item->GetItemSettings());
    }
  }
  for (const auto& special : orders::TasksSettings::Instance().GetSpecialTaskSettings()) {
    // Only an order with a single reward that is an item counts. The level must be passed: an
    // order available after level 107 counts from 108 on.
    const bool isCertain = special->GetRewards().size() == 1 && special->GetRewards().front().ItemSettings;
    if (isCertain && special->GetAvailableAfterUserLevel() < userLevel) Add(special->GetRewards().front().ItemSettings);
  }
}

// Calls itself for the contents of boxes and opened lockers, so nested ones are unpacked too.
// Whatever is neither a container nor a lasting generator is dropped without notice.
void Supply::Add(Ref<ItemSettings> item) {
  if (const auto box = item.As<BoxSettings>()) {
    for (const Ref<ItemSettings>& content : box->GetContents()) Add(content);
  } else if (const auto locker = item.As<LockerSettings>(); locker && locker->LocationId() <= _locationId) {
    for (const CellSettings& cell : locker->GetItemSettings()) Add(cell.GetItemSettings());
  } else if (item.Is<SpawningItemSettings>() && item->GetHealth() < 0) {
    // Two items merge into one of the next level, so an item of level n is worth 2^(n-1) parts:
    // level 1 is worth 1, level 3 is worth 4.
    _parts[item->GetGroupName()] += 1 << (MergeController::Instance().GetMergeLevel(item) - 1);
  }
}

std::vector<Ref<SpawningItemSettings>> Supply::Generators() const {
  std::vector<Ref<SpawningItemSettings>> generators;
  for (const auto& [group, parts] : _parts) {
    // The highest set bit is the best level the parts reach. Items of level 3, 1 and 1 make 6
    // parts, binary 110, which gives level 3; the 2 parts left over are not reported.
    const auto level = static_cast<int>(std::bit_width(static_cast<unsigned>(parts)));
    const ItemSettingsList levels = MergeController::Instance().GetMergeGroup(group)->GetItemsFilterByMergeLevel(level);
    generators.push_back(levels.back().As<SpawningItemSettings>());
  }
  return generators;
}

std::vector<PlacedItem> Supply::GeneratorsInRow(int y) const {
  std::vector<PlacedItem> placed;
  // Uses one cell per generator from x = 0 on, so the row must have room for all of them.
  for (int x = 0; const auto& generator : Generators()) placed.push_back({generator->GetSettingName(), x++, y});
  return placed;
}

ItemSettingsList Supply::Reachable() const {
  ItemSettingsList items;
  for (const auto& generator : Generators()) items.push_back(generator);
  // Goes round until a whole pass adds nothing, because an item found late can complete a recipe
  // of a factory visited earlier. Without generators it ends at once with an empty list.
  for (size_t known = 0; known != items.size();) {
    known = items.size();
    // Goes by index because the list grows inside the loop, which would invalidate iterators.
    // Items added during a pass are still visited in it.
    for (size_t i = 0; i < items.size(); ++i) {
      for (const Ref<ItemSettings>& product : ProductsOf(items[i], items)) {
        // Keeping each item once is what lets the search end, even where transitions lead in a
        // circle.
        if (!Contains(items, product)) items.push_back(product);
      }
    }
  }
  return items;
}

}  // namespace support
