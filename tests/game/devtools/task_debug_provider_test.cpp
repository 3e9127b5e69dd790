/*
 * Runs the task hub inside a launched game, first with nothing wrong and then with orders that
 * break its rules. A listener on OnCreateTasks counts the steps, and the hub's console tells which
 * rules were broken.
 */
#include "game/devtools/hubs/task_debug_provider.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "game/support/board.h"
#include "game/support/orders.h"
#include "game/support/saved_game.h"

namespace game::devtools {
namespace {

TEST(TaskDebugProvider, RunsItsStepsOnceAndStopsAtABrokenRule) {
  support::Harness game;
  support::Prepare(game, {.level = 105});
  const std::vector<std::string> persons = {"caretaker", "groom", "leila"};
  support::PrepareOrders(
      game, {{persons[0], {"07_sea_01"}}, {persons[1], {"07_sea_01"}}, {persons[2], {"07_sea_01", "06_ore_01"}}});
  game.Launch();
  support::Board::Open(game);
  TaskDebugProvider& hub = TaskDebugProvider::Instance();
  int steps = 0;
  hub.OnCreateTasks.Add({&game, [&] { ++steps; }});
  // Drives the hub by hand, one frame before each Update, until it reports that testing is over.
  const auto run = [&] {
    for (hub.StartTest(); hub.CheckTestingNow(); hub.Update()) game.Step();
  };

  hub.SetCountTest(3);
  run();
  // The first run has used up the count of 3, so this one adds no step.
  run();
  EXPECT_EQ(steps, 3);
  EXPECT_THAT(hub.GetTestConsole(), testing::IsEmpty());

  for (const std::string& person : persons) hub.GetCreatedTask().push_back(support::OrderOf(person));
  hub.SetCountTest(3);
  run();
  // One step more and not three, as the broken rules end the run.
  EXPECT_EQ(steps, 4);
  // Each of the three orders asks for 07_sea_01, hence 3 for the item and for its group.
  EXPECT_THAT(hub.GetTestConsole(), testing::ElementsAre("Task duplicate", "Task duplicate", "item 07_sea_01 count 3",
                                                         "[CheckExcessItemsOneGroup] group 01_sea count 3"));
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace game::devtools
