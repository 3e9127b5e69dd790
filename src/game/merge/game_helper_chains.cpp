/*
 * Finds the items that generators lead to and combines items into sets that an order could ask
 * for. Yield walks from a generator through its products and their heirs, and on into the
 * generators behind them. ChainBuilder takes items already sorted into groups and searches depth
 * first for sets within the limits of cost and length. The two do not call each other: the caller
 * filters and groups the items in between.
 */
#include "game/merge/game_helper_orders.h"

#include "game/board/settings/chip_settings.h"
#include "game/merge/merge_controller.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/shell/helpers/list_extensions.h"

namespace game::merge::GameHelper {

namespace {

using board::SpawningItemSettings;
using board::TypeItem;
using shell::ListExtensions::Contains;

// Lists what a generator leads to. It remembers the generators that it is inside of, so that looping data ends.
class Yield {
 public:
  void AddGenerator(Ref<SpawningItemSettings> generator) {
    // Only generators still being expanded are skipped. One met again on another branch is walked
    // again, so items may hold duplicates.
    if (Contains(_expanding, generator)) return;
    _expanding.push_back(generator);
    for (const Ref<ItemSettings>& product : generator->GetSpawnedItemsSettings()) AddProduct(product);
    _expanding.pop_back();
  }

  ItemSettingsList items;

 private:
  void AddProduct(Ref<ItemSettings> product) {
    const auto generator = product.As<SpawningItemSettings>();
    // A locker is not listed itself; what it gives is, provided that it has been created.
    if (generator && product->GetTypeItem() == TypeItem::Locker) return AddIfCreated(generator);
    items.push_back(product);
    for (const Ref<ItemSettings>& heir : MergeController::Instance().GetHeirsItems(product)) {
      // An heir that is a generator, or turns into one, is replaced by what that generator leads
      // to.
      if (const Ref<SpawningItemSettings> behind = GeneratorOf(heir)) {
        AddIfCreated(behind);
      } else {
        items.push_back(heir);
      }
    }
  }

  void AddIfCreated(Ref<SpawningItemSettings> generator) {
    // A generator not recorded as created in the player's main field adds nothing. The one that
    // the walk starts from is not put to this test.
    if (Player().GetMainGameField().CheckContainsCreatedItem(generator->GetHash())) AddGenerator(generator);
  }

  // The generator that the item is, or turns into.
  static Ref<SpawningItemSettings> GeneratorOf(Ref<ItemSettings> item) {
    const auto chip = item.As<board::ChipSettings>();
    // A chip is judged by what it turns into, and any other item by itself.
    return (chip ? chip->GetItemToTransition() : item).As<SpawningItemSettings>();
  }

  std::vector<Ref<SpawningItemSettings>> _expanding;
};

// Extends a set only with items of later groups, which meets every set exactly once.
class ChainBuilder {
 public:
  ChainBuilder(int minCost, int maxCost, int maxLength) : _minCost(minCost), _maxCost(maxCost), _maxLength(maxLength) {}

  void AddGroup(const std::string& name, const ItemSettingsList& items, const ChainMeasures& measures) {
    Group& group = _groups.emplace_back();
    group.family = MergeController::Instance().GetFamilyKey(name);
    std::vector<std::string> names;
    for (const Ref<ItemSettings>& item : items) {
      // Within a group a name counts once, or the search would build the same set twice.
      if (Contains(names, item->GetItemName())) continue;
      names.push_back(item->GetItemName());
      // The measures are taken here once for each item, as the search may visit a choice many
      // times.
      group.choices.push_back(
          {item, item->GetCountStar(), measures.liveTime(item), measures.frequencyMeetingsInHistory(item)});
    }
  }

  std::vector<ChainItems> Build() {
    Extend({}, 0);
    // The result is moved out, so a builder serves for one Build.
    return std::move(_chains);
  }

 private:
  struct Choice {
    Ref<ItemSettings> item;
    int cost;
    int liveTime;
    int frequency;
  };
  struct Group {
    std::string family;
    std::vector<Choice> choices;
  };

  // Records the set if it qualifies, then tries to lengthen it. With costs from 3 to 5, a length
  // of 2 and three groups of different families holding items A for 2, B for 3 and C for 4, it
  // finds A with B, then B, then C. A alone is too cheap, and A with C costs 6.
  void Extend(const ChainItems& chain, size_t firstGroup) {
    // A set below the minimum is not recorded but is still extended, as another item may bring it
    // up to the limit.
    if (!chain.items.empty() && chain.cost >= _minCost) _chains.push_back(chain);
    if (std::ssize(chain.items) >= _maxLength) return;
    for (size_t index = firstGroup; index < _groups.size(); ++index) {
      const Group& group = _groups[index];
      if (Contains(_usedFamilies, group.family)) continue;
      // The list holds views into _groups, which must not change while the search runs.
      _usedFamilies.push_back(group.family);
      for (const Choice& choice : group.choices) {
        if (chain.cost + choice.cost <= _maxCost) Extend(With(chain, choice), index + 1);
      }
      // Released again, so that a later group of the same family can take this place in other
      // sets.
      _usedFamilies.pop_back();
    }
  }

  // Takes the set by value, so each branch extends its own copy and nothing has to be undone.
  static ChainItems With(ChainItems chain, const Choice& choice) {
    chain.cost += choice.cost;
    chain.liveTime += choice.liveTime;
    chain.frequencyMeetingsInHistory += choice.frequency;
    chain.items.push_back(choice.item);
    return chain;
  }

  int _minCost;
  int _maxCost;
  int _maxLength;
  std::vector<Group> _groups;
  std::vector<std::string_view> _usedFamilies;
  std::vector<ChainItems> _chains;
};

}  // namespace

ItemSettingsList GetAvailableItemsForTasks(const std::vector<Ref<SpawningItemSettings>>& generators) {
  ItemSettingsList items;
  for (const Ref<SpawningItemSettings>& generator : generators) {
    for (const Ref<ItemSettings>& item : GetAvailableItemsForTasks(generator)) {
      // Generators often share products, and one walk may repeat an item, so duplicates are
      // dropped here. The overload for a single generator keeps them.
      if (!Contains(items, item)) items.push_back(item);
    }
  }
  return items;
}

ItemSettingsList GetAvailableItemsForTasks(Ref<SpawningItemSettings> spawningItemSettings) {
  Yield yield;
  yield.AddGenerator(spawningItemSettings);
  return std::move(yield.items);
}

ItemSettingsList FilterItemsSettingsByMinCost(ItemSettingsList itemSettings, int min) {
  // An item that costs exactly the minimum stays, as does one at exactly the maximum in the next
  // filter.
  std::erase_if(itemSettings, [&](const Ref<ItemSettings>& item) { return item->GetCountStar() < min; });
  return itemSettings;
}

ItemSettingsList FilterItemsSettingsByMaxCost(ItemSettingsList itemSettings, int maxCost) {
  std::erase_if(itemSettings, [&](const Ref<ItemSettings>& item) { return item->GetCountStar() > maxCost; });
  return itemSettings;
}

std::vector<ChainItems> BuildChainItems(const OrderedMap<std::string, ItemSettingsList>& groupItems, int minCostChain,
                                        int maxCostChain, int maxLengthChain, const ChainMeasures& measures) {
  ChainBuilder builder(minCostChain, maxCostChain, maxLengthChain);
  // The order of the groups sets the order of the items within each set.
  for (const auto& [name, items] : groupItems) builder.AddGroup(name, items, measures);
  return builder.Build();
}

}  // namespace game::merge::GameHelper
