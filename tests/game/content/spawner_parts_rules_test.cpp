#include <gmock/gmock.h>

#include "game/board/generators/game_field_validation_settings.h"
#include "game/board/settings/chest_settings.h"
#include "game/board/settings/creation_hub_settings.h"
#include "game/board/settings/spawner_settings.h"
#include "game/castle/locations/location_settings.h"
#include "game/merge/merge_controller.h"
#include "game/orders/data/tasks_settings.h"
#include "game/profile/rewards/reward_settings.h"
#include "game/profile/rewards/rewards.h"
#include "game/shell/settings/game_settings.h"
#include "game/support/supply.h"
#include "support/engine_test.h"

// The board screen counts the parts of the generators that never wear out against the points of
// `Data/GameFieldValidation/GameFieldValidationSettings`. A point that asks for more than was handed out reports parts
// that were never lost, one that asks for less misses those that were, and a generator of a group that it leaves out is
// reported as foreign. All of that goes only to the analytics, so nothing else shows that the points are wrong.
namespace game::board {
namespace {

using merge::MergeController;
using support::Supply;

Ref<castle::LocationSettings> LocationOf(int id) {
  return Assets::Load<castle::LocationSettings>(castle::LocationSettings::PathOf(id));
}

void AddItemsOf(Supply& supply, const Ref<profile::Rewards>& pack) {
  for (const Ref<profile::RewardSettings>& reward : pack->rewards) {
    if (const auto item = reward.As<profile::RewardItemSettings>()) supply.Add(item->GetItemSettings());
  }
}

// What a player has been handed for certain on reaching the level. Besides what `Supply` counts, the progress packs of
// the locations before, and the rewards of the special orders of the level itself, which the check counts while those
// orders wait to be made.
Supply HandedOutBy(int userLevel) {
  Supply supply(userLevel + 1);
  for (int id = 1; id < userLevel / 100; ++id) {
    if (const auto location = LocationOf(id)) {
      for (const Ref<profile::Rewards>& pack : location->GetRewards()) AddItemsOf(supply, pack);
    }
  }
  return supply;
}

bool NeverWearsOut(const Ref<ItemSettings>& item) {
  return item.Is<SpawningItemSettings>() && item->GetHealth() < 0;
}

// The check names a foreign group only for generators; factories it just counts.
bool IsOfGenerators(const std::string& group) {
  return MergeController::Instance().GetMergeGroup(group)->GetAllItemSettings().front().Is<SpawnerSettings>();
}

class SpawnerPartsRules : public support::EngineTest {
 protected:
  static const GameFieldValidationSettings& Points() {
    return *Assets::Load<GameFieldValidationSettings>("Data/GameFieldValidation/GameFieldValidationSettings");
  }

  // Runs the check for every level that a player passes through.
  static void ForEachLevel(FunctionView<void(int level, const castle::LocationSettings&)> check) {
    for (int id = 1; id <= shell::GameSettings::GetMaxLocationId(); ++id) {
      const auto location = LocationOf(id);
      ASSERT_TRUE(location) << id;
      const int levels = static_cast<int>(location->GetLocationObjectsSettings().size());
      for (int level = id * 100; level <= id * 100 + levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        check(level, *location);
      }
    }
  }

  static engine::OrderedMap<std::string, int> ListedAt(int level) {
    engine::OrderedMap<std::string, int> listed;
    const auto point = Points().GetPointByUserLevel(level);
    EXPECT_TRUE(point);
    if (!point) return listed;
    for (const auto& entry : point->GetItems()) {
      EXPECT_FALSE(listed.contains(entry.GetGroupName())) << entry.GetGroupName();
      listed[entry.GetGroupName()] = entry.GetCountParts();
    }
    return listed;
  }
};

TEST_F(SpawnerPartsRules, EveryPointCountsWhatHasBeenHandedOutByItsLevel) {
  ForEachLevel([](int level, const castle::LocationSettings&) {
    const auto listed = ListedAt(level);
    const auto handedOut = HandedOutBy(level).Parts();
    // A group that the point leaves out reads as none.
    const auto listedParts = [&](const std::string& group) { return listed.contains(group) ? listed.at(group) : 0; };
    for (const auto& [group, parts] : handedOut) EXPECT_EQ(listedParts(group), parts) << group;
    for (const auto& [group, parts] : listed) EXPECT_TRUE(handedOut.contains(group) || parts == 0) << group;
  });
}

TEST_F(SpawnerPartsRules, AGeneratorThatMayComeBeforeTheNextPointIsListed) {
  ForEachLevel([](int level, const castle::LocationSettings& location) {
    // The packs of the location may be paid at any of its levels, the last one as it is completed.
    Supply possible = HandedOutBy(level);
    for (const Ref<profile::Rewards>& pack : location.GetRewards()) AddItemsOf(possible, pack);
    AddItemsOf(possible, location.GetFinalRewards());
    // The check also looks into the rewards of every special order that waits to be made.
    for (const auto& special : orders::TasksSettings::Instance().GetSpecialTaskSettings()) {
      if (special->GetAvailableAfterUserLevel() > level) continue;
      for (const orders::TaskReward& reward : special->GetRewards()) {
        if (reward.ItemSettings) possible.Add(reward.ItemSettings);
      }
    }
    const auto listed = ListedAt(level);
    for (const auto& [group, parts] : possible.Parts()) {
      EXPECT_TRUE(!IsOfGenerators(group) || listed.contains(group)) << group;
    }
  });
}

// Luck cannot be counted, so a generator that never wears out is only ever handed out in full.
TEST_F(SpawnerPartsRules, NoDrawGivesAGeneratorThatNeverWearsOut) {
  const auto expectNone = [](const std::string& where, const std::vector<Ref<ItemSettings>>& items) {
    for (const Ref<ItemSettings>& item : items) {
      EXPECT_FALSE(item && NeverWearsOut(item)) << where << " gives " << item->GetItemName();
    }
  };
  const auto itemsOf = [](const std::vector<SpawnedItem>& rows) {
    std::vector<Ref<ItemSettings>> items;
    for (const SpawnedItem& row : rows) items.push_back(row.ItemSettings);
    return items;
  };
  const auto rewardsOf = [](const std::vector<orders::TaskReward>& rows) {
    std::vector<Ref<ItemSettings>> items;
    for (const orders::TaskReward& row : rows) items.push_back(row.ItemSettings);
    return items;
  };

  for (const Ref<merge::MergeSettings>& group : MergeController::Instance().GetAllMergeSettings()) {
    for (const Ref<ItemSettings>& item : group->GetAllItemSettings()) {
      EXPECT_FALSE(NeverWearsOut(item) && group->GetAvailableForCasket()) << "caskets offer " << item->GetItemName();
      if (const auto spawner = item.As<SpawnerSettings>())
        expectNone(item->GetItemName(), itemsOf(spawner->SpawnedItems()));
      if (const auto chest = item.As<ChestSettings>()) expectNone(item->GetItemName(), itemsOf(chest->SpawnedItems()));
      if (const auto hub = item.As<CreationHubSettings>())
        expectNone(item->GetItemName(), itemsOf(hub->SpawnedItems()));
    }
  }
  const orders::TasksSettings& orders = orders::TasksSettings::Instance();
  for (int id = 1; id <= shell::GameSettings::GetMaxLocationId(); ++id) {
    for (const orders::DifficultyTaskSettings& entry : orders.GetConfigurationTaskSetting(id)->GetDifficultyTasks()) {
      expectNone(fmt::format("an order of difficulty {} in location {}", entry.difficulty, id),
                 rewardsOf(entry.rewards));
    }
  }
  for (const auto& special : orders.GetSpecialTaskSettings()) {
    // One that pays for certain is counted.
    if (special->GetRewards().size() == 1) continue;
    expectNone(special->GetTaskName(), rewardsOf(special->GetRewards()));
  }
}

}  // namespace
}  // namespace game::board
