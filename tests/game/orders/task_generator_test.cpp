/*
 * Runs the order generator on the game's real settings, against a fake strip and board that are
 * plain lists. A test calls Reach to put the player at a level, sets chips, fullness or cards, and
 * then calls Pass, whose new orders come back through ShowNewTask into the world's task list.
 * Complete enters an order in the history before taking it off the strip, so the next pass meets
 * both effects. The last suite repeats this on random boards for locations 1 to 16 and checks
 * rules that hold whatever the dice give.
 */
#include "game/orders/generation/task_generator.h"

#include <gmock/gmock.h>

#include <set>

#include "game/merge/game_helper_orders.h"
#include "game/orders/data/tasks_settings.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/support/launch_services.h"
#include "game/support/supply.h"
#include "game/support/test_catalogue.h"

namespace game::orders {
namespace {

using shell::ListExtensions::Contains;
using support::ItemOf;

// A strip and a board that are nothing but lists.
struct FakeWorld : ITaskWorld {
  TaskList GetAllTasks() const override { return tasks; }
  void ShowNewTask(std::shared_ptr<TaskData> task, bool, bool) override {
    task->SetNewTask(true);
    // An order marked for removal leaves only when the newcomer has the same person; marked orders
    // of other persons stay.
    std::erase_if(tasks, [&](const auto& old) {
      return old->GetWillBeRemove() && old->GetPersonName() == task->GetPersonName();
    });
    tasks.push_back(task);
  }

  board::ItemSettingsList GetObtainableItems() const override { return obtainable; }
  std::vector<LooseChip> GetLooseChips() const override { return chips; }
  int GetMaxLiveTime(Ref<board::ItemSettings> settings) const override {
    int longest = 0;
    // Chips of other kinds count as 0, so a kind that is not on the board gives 0.
    for (const LooseChip& chip : chips) longest = std::max(longest, chip.settings == settings ? chip.liveTime : 0);
    return longest;
  }
  float GetBoardFullness() const override { return fullness; }

  std::shared_ptr<TaskData> GetActivityTask(TypeTask kind) const override {
    return kind == TypeTask::Academy ? academyTask : nullptr;
  }
  std::string GetActivityPerson(TypeTask) const override { return academyPerson; }
  void SetActivityPerson(TypeTask, const std::string& personName) override { academyPerson = personName; }

  TaskList tasks;
  board::ItemSettingsList obtainable;
  std::vector<LooseChip> chips;
  float fullness = 0;
  std::shared_ptr<TaskData> academyTask;
  std::string academyPerson;
};

// The generator alone, on the game's real data.
class TaskGeneratorTest : public testing::Test {
 protected:
  TaskGeneratorTest() { support::LaunchServices(game); }

  // A player who has had the special orders of all lower levels, and every generator that they could make.
  void Reach(int level) {
    // A level is the location times 100 plus the progress in it: 610 means location 6, with 1 to 5
    // completed.
    Player().userLevel = level;
    Player().currentLocationId = level / 100;
    for (int location = 1; location < level / 100; ++location) Player().SetLocationCompleted(location);
    for (const auto& special : TasksSettings::Instance().GetSpecialTaskSettings()) {
      // The comparison is strict, so a special order due at exactly this level is still to come.
      if (special->GetAvailableAfterUserLevel() < level) special->OnCreate();
    }
    const support::Supply supply(level);
    reachable = supply.Reachable();
    for (const auto& item : reachable) Player().GetMainGameField().TryAddCreatedItem(item->GetHash());
    world.obtainable = merge::GameHelper::GetAvailableItemsForTasks(supply.Generators());
  }

  // Gives the number of orders on the strip afterwards.
  size_t Pass() {
    generator.TryCreateNewTask(false, false);
    return world.tasks.size();
  }

  void Complete(size_t index) {
    // The history needs the order while it exists, and at() throws on a bad index before the erase
    // could go past the end.
    generator.History().AddTaskInHistory(*world.tasks.at(index));
    world.tasks.erase(world.tasks.begin() + static_cast<std::ptrdiff_t>(index));
  }

  // What the first order of an empty strip asks for, when it is of that difficulty.
  std::string FirstOrder(int difficulty) {
    // Clearing bypasses Complete, so the dropped orders do not enter the history and repeated
    // calls do not influence each other through it.
    world.tasks.clear();
    generator.Pool().SetCards({difficulty});
    Pass();
    return world.tasks.at(0)->GetKey();
  }

  support::Harness game;
  std::unique_ptr<FakeWorld> made = std::make_unique<FakeWorld>();
  // Bound before the pointer moves into the generator. The move changes the owner and not the
  // address, so this stays valid as long as the generator keeps the world; declared after the
  // generator, it would dereference null.
  FakeWorld& world = *made;
  TaskGenerator generator{std::move(made)};
  board::ItemSettingsList reachable;
};

TEST_F(TaskGeneratorTest, TheGameOpensWithFourScriptedOrdersOneAtATime) {
  Reach(100);
  for (const std::string name : {"special_task_1", "special_task_2", "special_task_3"}) {
    // From the second round on, the finished order leaves only if its successor has the same
    // person, so a count of one also proves that the person stayed.
    ASSERT_EQ(Pass(), 1u);
    ASSERT_EQ(Pass(), 1u);
    EXPECT_EQ(world.tasks[0]->GetNameSettingsTask(), name);
    EXPECT_EQ(game.Platform().analytics.Events("create_special_task_" + name).size(), 1u);
    if (name == "special_task_1") {
      EXPECT_EQ(world.tasks[0]->GetReward().at(0).GetContent(), ItemOf("basket/03_basket")->Serialize());
    }
    // The person stays for the next one.
    world.tasks[0]->SetWillBeRemove(true);
    world.tasks[0]->ClearSubTask();
  }
  EXPECT_GT(Pass(), 1u);
  EXPECT_EQ(world.tasks[0]->GetNameSettingsTask(), "special_task_4");
}

// Five orders less one is four, and that pass adds nothing. Less another is three, and a single
// pass then fills both gaps.
TEST_F(TaskGeneratorTest, TheStripShrinksToThreeBeforeItIsFilledAgain) {
  Reach(610);
  EXPECT_EQ(Pass(), 5u);
  Complete(0);
  EXPECT_EQ(Pass(), 4u);
  Complete(0);
  EXPECT_EQ(Pass(), 5u);
}

TEST_F(TaskGeneratorTest, AnActivitysOrderTakesAPlaceKeepsItsPersonAndIgnoresTheStarCap) {
  Reach(610);
  world.academyTask = std::make_shared<TaskData>();
  world.academyTask->SetTypeTasks(TypeTask::Academy);
  // With this many stars no ordinary order is made, so the one that appears is the activity's.
  Player().countStar = 9999;
  EXPECT_EQ(Pass(), 1u);
  const std::string person = world.academyPerson;
  EXPECT_EQ(world.tasks[0]->GetPersonName(), person);

  // The person is remembered in the world and not on the strip, so it must survive the clearing.
  world.tasks.clear();
  Player().countStar = 0;
  EXPECT_EQ(Pass(), 5u);
  EXPECT_EQ(world.tasks[0]->GetPersonName(), person);
  // Four orders remain, but one is the activity's. The three ordinary ones are few enough for a
  // refill, where four ordinary ones would not be.
  Complete(4);
  EXPECT_EQ(Pass(), 5u);
}

// The pass that brings the blocking order still fills the strip to five. Later passes add nothing
// beside it until it is completed.
TEST_F(TaskGeneratorTest, ABlockingOrderBlocksEveryPassButItsOwn) {
  Reach(505);
  EXPECT_EQ(Pass(), 5u);
  ASSERT_TRUE(world.tasks[0]->GetCreationNewTasksIsBlocked());
  world.tasks.resize(1);
  EXPECT_EQ(Pass(), 1u);
  world.tasks[0]->SetCompleted(true);
  EXPECT_EQ(Pass(), 5u);
}

TEST_F(TaskGeneratorTest, CrowdingSetsInAndClearsAtDifferentBounds) {
  // The rows share one generator, so their order matters: each starts from the state the last one
  // left. In location 2 crowding sets in between 0.8 and 0.88 and still holds at 0.7. Location 5
  // has higher bounds: 0.88 is not enough, and 0.74 already clears it.
  for (const auto& [location, fullness, isCrowded] : {std::tuple{2, 0.8f, false},
                                                      {2, 0.88f, true},
                                                      {2, 0.7f, true},
                                                      {2, 0.64f, false},
                                                      {5, 0.88f, false},
                                                      {5, 0.91f, true},
                                                      {5, 0.74f, false}}) {
    Player().currentLocationId = location;
    world.fullness = fullness;
    Pass();
    EXPECT_EQ(generator.IsFieldCrowded(), isCrowded) << fullness << " in location " << location;
  }
}

// All live times are 0, so age cannot decide. The one order names 03_fruit_01, which lies there
// twice, and 04_tools_01, and leaves out 03_tools_01.
TEST_F(TaskGeneratorTest, ACrowdedBoardIsAskedForTheMostThatLiesOnIt) {
  Reach(110);
  world.fullness = 1;
  for (const char* item :
       {"01_tools/03_tools_01", "01_fruit/03_fruit_01", "01_tools/04_tools_01", "01_fruit/03_fruit_01"}) {
    world.chips.push_back({ItemOf(item), 0});
  }
  EXPECT_EQ(FirstOrder(0), "03_fruit_01,04_tools_01");
}

TEST_F(TaskGeneratorTest, AnItemThatHasLainLongIsPreferredUnlessItWasAskedForLately) {
  Reach(110);
  world.chips = {{ItemOf("01_fruit/04_fruit_01"), 5}};
  // Ten rounds make it unlikely that a random choice passes by luck.
  for (int round = 0; round < 10; ++round) EXPECT_THAT(FirstOrder(0), testing::HasSubstr("04_fruit_01"));
  // Now the order is in the history, which outweighs the chip's age.
  Complete(0);
  EXPECT_THAT(FirstOrder(0), testing::Not(testing::HasSubstr("04_fruit_01")));
}

TEST_F(TaskGeneratorTest, AnOldItemTooDearForAnyOrderIsAskedForOutrightButOnlyOnce) {
  Reach(110);
  // A live time of 11 is not yet enough to force an order for this item alone.
  world.chips = {{ItemOf("01_tools/08_tools_01"), 11}};
  EXPECT_NE(FirstOrder(0), "08_tools_01");

  // The lower one is then on the way to an order.
  world.chips = {{ItemOf("01_tools/08_tools_01"), 12}, {ItemOf("01_tools/09_tools_01"), 13}};
  // The card dealt is 0, yet the order has difficulty 3: a forced order does not follow the cards.
  // Of the two old items, the one with live time 13 wins.
  EXPECT_EQ(FirstOrder(0), "09_tools_01");
  EXPECT_EQ(world.tasks[0]->GetDifficulty(), 3);
  // The other old item gets no forced order of its own beside the first.
  for (size_t i = 1; i < world.tasks.size(); ++i) EXPECT_LT(world.tasks[i]->GetDifficulty(), 3);
}

TEST_F(TaskGeneratorTest, ACardThatTheLocationDoesNotKnowIsPassedOver) {
  Reach(110);
  // No entry has difficulty -1, so the card costs one logged error and the pass goes on to
  // another.
  FirstOrder(-1);
  EXPECT_GE(world.tasks[0]->GetDifficulty(), 0);
  EXPECT_EQ(game.TakeErrors().size(), 1u);
}

TEST_F(TaskGeneratorTest, WithoutACardToDealNoOrderIsMade) {
  Reach(110);
  // Reach left out the special orders from level 110 upwards; one of them could otherwise fill the
  // empty strip.
  for (const auto& special : TasksSettings::Instance().GetSpecialTaskSettings()) special->OnCreate();
  // The settings are read-only to the game; a location of nothing but hard orders has to be made by force.
  auto& entries = const_cast<std::vector<DifficultyTaskSettings>&>(
      TasksSettings::Instance().GetConfigurationTaskSetting(1)->GetDifficultyTasks());
  // Only hard entries remain, and since one hard order at most may be up, the pass stops at one.
  std::erase_if(entries, [](const auto& entry) { return entry.difficulty < TasksSettings::MaxDifficultTask; });
  EXPECT_EQ(Pass(), 1u);

  entries.clear();
  world.tasks.clear();
  // Cards from the earlier entries may still be in the pool; without them it has to turn to the
  // emptied list.
  generator.Pool().SetCards({});
  EXPECT_EQ(Pass(), 0u);
  EXPECT_FALSE(game.TakeErrors().empty());
}

// ExpectSound checks one order against its person and difficulty entry, and ExpectSoundStrip
// checks what must hold between the orders that are up together.
class OrdersOfLocation : public TaskGeneratorTest, public testing::WithParamInterface<int> {
 protected:
  void ExpectSound(const TaskData& task, size_t maxLength) {
    SCOPED_TRACE(task.GetKey());
    const DifficultyTaskSettings entry = merge::GameHelper::GetDifficultyTaskSettings(task.GetDifficulty()).value();
    const Ref<PersonSettings> person = TasksSettings::Instance().GetPersonsSettingsByPersonName(task.GetPersonName());
    EXPECT_TRUE(person->IsAvailable());
    // A distance of 0 means that the star total lies inside the entry's range. Each request has a
    // separate range, checked below.
    EXPECT_EQ(GetDistanceToDifficultyTaskRange(task.GetCountStar(), entry), 0);
    EXPECT_LE(task.GetSubTasks().size(), maxLength);
    for (const auto& request : task.GetSubTasks()) {
      EXPECT_TRUE(entry.IsItemCostInRange(request->GetCountStar()));
      EXPECT_TRUE(person->IsCompatibleWith(request->GetGroupName()));
      EXPECT_TRUE(Contains(reachable, request->FindItemSettings()));
    }
  }

  void ExpectSoundStrip() {
    EXPECT_LE(std::ssize(world.tasks), TasksSettings::MaxCountTask);
    std::set<std::string> persons;
    std::set<std::string> keys;
    int hardOrders = 0;
    for (const auto& task : world.tasks) {
      // insert reports false for a value already in the set, so a person or key that is up twice
      // fails here.
      EXPECT_TRUE(persons.insert(task->GetPersonName()).second);
      EXPECT_TRUE(keys.insert(task->GetKey()).second);
      hardOrders += task->GetDifficulty() >= TasksSettings::MaxDifficultTask;
    }
    EXPECT_LE(hardOrders, 1);
  }
};

TEST_P(OrdersOfLocation, NeverRunDryKeepTheirBoundsAndCanBeMet) {
  constexpr size_t kOrders = 150;
  Reach(GetParam() * 100 + 10);
  const bool areThreeAllowed = GetParam() >= 3;
  if (areThreeAllowed) Player().SetFlag("enable_tripple_task");
  for (const auto& item : world.obtainable) {
    // Integer ranges leave out their upper bound, as the index drawn in the loop relies on. So
    // about one item in four gets a chip, with a live time below OldItemLiveTimeForForceTask.
    if (Random::Range(0, 4) == 0)
      world.chips.push_back({item, Random::Range(0, TaskGenerator::OldItemLiveTimeForForceTask)});
  }

  // Holding the pointers keeps completed orders alive, so a new order cannot get an old one's
  // address and be taken for seen.
  std::set<std::shared_ptr<TaskData>> seen;
  std::set<int> difficulties;
  while (seen.size() < kOrders && !HasFailure()) {
    world.fullness = Random::Range(0.3f, 1.0f);
    ASSERT_GE(Pass(), 2u);
    ExpectSoundStrip();
    for (const auto& task : world.tasks) {
      if (!seen.insert(task).second) continue;
      ExpectSound(*task, areThreeAllowed ? 3 : 2);
      // Checked at first sight, because Complete will put the order into the history itself.
      EXPECT_FALSE(generator.History().CheckContainsInHistory(*task));
      difficulties.insert(task->GetDifficulty());
    }
    Complete(static_cast<size_t>(Random::Range(0, static_cast<int>(world.tasks.size()))));
  }
  // By 150 orders each difficulty of the location must have had its turn.
  EXPECT_EQ(difficulties.size(), TasksSettings::Instance().GetCurrentDifficultyTasks().size());
}

// The end of the range is left out, so the last location is 16.
INSTANTIATE_TEST_SUITE_P(Every, OrdersOfLocation, testing::Range(1, 17), testing::PrintToStringParamName());

}  // namespace
}  // namespace game::orders
