#include <gmock/gmock.h>

#include <set>

#include "game/castle/locations/location_settings.h"
#include "game/merge/game_helper_orders.h"
#include "game/merge/merge_controller.h"
#include "game/orders/data/tasks_settings.h"
#include "game/profile/user.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/settings/game_settings.h"
#include "game/support/launch_services.h"
#include "game/support/supply.h"

// What the order generator and the tutorial take for granted about the orders' data.
namespace game::orders {
namespace {

namespace GameHelper = merge::GameHelper;
using shell::ListExtensions::Contains;
using support::Supply;

class OrderRules : public testing::Test {
 protected:
  OrderRules() { support::LaunchServices(game); }

  static const TasksSettings& Data() { return TasksSettings::Instance(); }

  // Runs the check for a player who has just arrived in each location.
  static void ForEachLocation(FunctionView<void(int id, const ConfigurationTaskSettings&)> check) {
    for (const auto& special : Data().GetSpecialTaskSettings()) special->OnCreate();
    for (int id = 1; id <= shell::GameSettings::GetMaxLocationId(); ++id) {
      SCOPED_TRACE("location " + std::to_string(id));
      ASSERT_TRUE(Data().GetConfigurationTaskSetting(id));
      check(id, *Data().GetConfigurationTaskSetting(id));
      Player().SetLocationCompleted(id);
    }
  }

  // The special orders of a location's first level have paid.
  static board::ItemSettingsList ObtainableIn(int locationId) {
    return GameHelper::GetAvailableItemsForTasks(Supply(locationId * 100 + 1).Generators());
  }

  support::Harness game;
};

TEST_F(OrderRules, EveryLocationHasTheSameDifficultiesForThePoolCarriesOver) {
  ForEachLocation([](int, const ConfigurationTaskSettings& configuration) {
    std::vector<int> difficulties;
    for (const DifficultyTaskSettings& entry : configuration.GetDifficultyTasks()) {
      difficulties.push_back(entry.difficulty);
      EXPECT_GE(entry.minCostItem, 1);
      EXPECT_GT(entry.countInPool, 0);
      for (const TaskReward& reward : entry.rewards) EXPECT_GT(reward.Probability, 0);
    }
    EXPECT_THAT(difficulties, testing::ElementsAre(0, 1, 2, 3));
  });
}

TEST_F(OrderRules, EveryDifficultyHasMoreToAskForThanTheHistoryRefuses) {
  ForEachLocation([](int id, const ConfigurationTaskSettings& configuration) {
    for (const DifficultyTaskSettings& entry : configuration.GetDifficultyTasks()) {
      board::ItemSettingsList items = ObtainableIn(id);
      std::erase_if(items, [&](const auto& item) { return !entry.IsItemCostInRange(item->GetCountStar()); });
      const auto chains =
          GameHelper::BuildChainItems(GameHelper::GroupByMergeGroup(items), entry.minCountStar, entry.maxCountStar, 2);
      EXPECT_GE(chains.size(), 5u) << "difficulty " << entry.difficulty;
    }
  });
}

TEST_F(OrderRules, ThereArePersonsEnoughAndSomebodyForEveryChain) {
  // The academy and the jumping contest each take a person, from the second location on.
  ForEachLocation([](int id, const ConfigurationTaskSettings&) {
    const PersonList persons = Data().GetAvailablePersonSettings();
    EXPECT_GE(std::ssize(persons), TasksSettings::MaxCountTask + (id > 1 ? 2 : 0));
    for (const auto& [group, items] : GameHelper::GroupByMergeGroup(ObtainableIn(id))) {
      const auto asks = [&name = group](const Ref<PersonSettings>& person) { return person->IsCompatibleWith(name); };
      EXPECT_TRUE(std::ranges::any_of(persons, asks)) << group;
    }
  });
  // Only chips can be handed in: an order for a tool or a generator could never be met.
  for (const Ref<PersonSettings>& person : Data().GetPersonSettings()) {
    for (const std::string& group : person->GetCompatibleGroups()) {
      const auto chain = merge::MergeController::Instance().GetMergeGroup(group);
      ASSERT_TRUE(chain) << group;
      for (const auto& item : chain->GetAllItemSettings()) {
        EXPECT_EQ(item->GetTypeItem(), board::TypeItem::Chip) << person->GetPersonName() << " asks for " << group;
      }
    }
  }
}

// One who waits for a flag that nothing sets, or for one of a build, which the next location clears, never asks.
TEST_F(OrderRules, EveryPersonComesToAsk) {
  std::set<std::string> asking;
  ForEachLocation([&](int id, const ConfigurationTaskSettings&) {
    Player().SetUserLevel(id * 100);
    for (const Ref<PersonSettings>& person : Data().GetAvailablePersonSettings()) {
      asking.insert(person->GetPersonName());
    }
  });
  for (const Ref<PersonSettings>& person : Data().GetPersonSettings()) {
    EXPECT_TRUE(asking.contains(person->GetPersonName())) << person->GetPersonName();
  }
}

// Orders ask for a factory's products whether or not its inputs can be had.
TEST_F(OrderRules, WhatOrdersMayAskForCanBeMade) {
  ForEachLocation([](int id, const ConfigurationTaskSettings&) {
    const board::ItemSettingsList reachable = Supply(id * 100 + 1).Reachable();
    for (const auto& item : ObtainableIn(id)) EXPECT_TRUE(Contains(reachable, item)) << item->GetItemName();
  });
}

// No orders come at the cap, so a dearer object could never be built.
TEST_F(OrderRules, NoObjectCostsMoreThanTheStarCap) {
  ForEachLocation([](int id, const ConfigurationTaskSettings&) {
    Player().currentLocationId = id;
    Player().userLevel = id * 100;
    const auto location = Assets::Load<castle::LocationSettings>(castle::LocationSettings::PathOf(id));
    // One that is not there is announced as coming soon.
    if (!location) return;
    for (const auto& object : location->GetLocationObjectSettingsSortingByGroup()) {
      Player().countStar = object->GetCost() - 1;
      EXPECT_FALSE(GameHelper::CheckIfCollectedMaxCountStar()) << object->GetName();
      ++Player().userLevel;
    }
  });
}

TEST_F(OrderRules, ASpecialOrderCanBeMetWithWhatCameBeforeIt) {
  std::set<std::string> names;
  // The orders of one level come in the order of the list.
  std::vector<Ref<SpecialTaskSettings>> earlier;
  for (const Ref<SpecialTaskSettings>& special : Data().GetSpecialTaskSettings()) {
    SCOPED_TRACE(special->GetTaskName());
    EXPECT_TRUE(names.insert(special->GetTaskName()).second);
    const int level = special->GetAvailableAfterUserLevel();
    Supply supply(level);
    for (const auto& other : earlier) {
      if (other->GetAvailableAfterUserLevel() != level) continue;
      for (const TaskReward& reward : other->GetRewards()) supply.Add(reward.ItemSettings);
    }
    earlier.push_back(special);

    // A row of no weight is never drawn, so the order would pay nothing.
    for (const TaskReward& reward : special->GetRewards()) EXPECT_GT(reward.Probability, 0);
    const auto task = special->GetTaskData();
    EXPECT_TRUE(Data().GetPersonsSettingsByPersonName(task->GetPersonName()));
    EXPECT_THAT(std::ssize(task->GetSubTasks()),
                testing::AllOf(testing::Ge(1), testing::Le(TasksSettings::MaxCountItemInTaskTask)));
    for (const auto& request : task->GetSubTasks()) {
      EXPECT_TRUE(Contains(supply.Reachable(), request->FindItemSettings())) << request->GetItemName();
    }
  }
}

TEST_F(OrderRules, TheFlagsThatNoCodeSetsHaveMarkers) {
  const std::string markers = Assets::LoadText("Data/MarkersManager", ".json").value();
  for (const char* flag : {R"("enable_tripple_task")", R"("enable_x2")", R"("start_balloon_adventure")"})
    EXPECT_THAT(markers, testing::HasSubstr(flag));
}

TEST_F(OrderRules, TheTutorialGetsTheOrdersThatItsLessonsNeed) {
  // These hints show only while no generated order is open.
  for (const char* name : {"special_task_3", "special_task_5", "special_task_7", "special_task_8", "special_task_9"}) {
    EXPECT_TRUE(Data().GetSpecialTaskSettingsByName(name)->GetTaskData()->GetCreationNewTasksIsBlocked()) << name;
  }
  EXPECT_TRUE(Data().GetSpecialTaskSettingsByName("special_task_11"));

  TaskList tasks;
  std::vector<std::string> rewards;
  for (const auto& special : Data().GetSpecialTaskSettings()) {
    tasks.push_back(special->GetTaskData());
    for (const TaskReward& reward : special->GetRewards()) rewards.push_back(reward.ItemSettings->GetItemName());
  }
  EXPECT_TRUE(GameHelper::GetFrequencyUseGroup(tasks).contains("01_dishes"));
  EXPECT_TRUE(GameHelper::GetFrequencyUseGroup(tasks).contains("01_weapon"));
  // No other item can be drawn until the basket has been taken.
  EXPECT_EQ(rewards.at(0), "03_basket");
}

}  // namespace
}  // namespace game::orders
