/*
 * Writes a test's orders into the saved game as the game's own task data, and then finds and
 * drives their views on the strip. Preparation comes first, on a closed game, and ends with it
 * closed again, so the test launches it afterwards. The functions for the strip need that running
 * game and ask the controller for its views afresh at each call.
 */
#include "game/support/orders.h"

#include <algorithm>
#include <stdexcept>

#include "game/merge/game_helper_orders.h"
#include "game/orders/data/tasks_settings.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/support/saved_game.h"
#include "game/ui/buttons/animated_button.h"

namespace support {

using namespace game;
using orders::TaskItem;

namespace {

// Long enough for the last of five persons to rise and open their bubble, and for a sort after that.
constexpr double kSettleSeconds = 3.5;

std::vector<Ref<TaskItem>> Views() {
  return Strip().TasksController()->GetTaskItems(false, false);
}

}  // namespace

// Items and rewards both go through `ItemNamed`, so a misspelt name throws here, before anything
// is saved.
std::shared_ptr<orders::TaskData> TaskOf(const Order& order) {
  const auto task = std::make_shared<orders::TaskData>();
  task->SetTypeTasks(order.type);
  task->SetPersonName(order.person);
  task->SetCreationNewTasksIsBlocked(order.isBlocking);
  for (const std::string& item : order.items) task->AddSubTask(std::make_shared<orders::SubTaskData>(ItemNamed(item)));
  for (const std::string& item : order.rewards) task->AddReward(merge::GameHelper::CreateRewardItem(ItemNamed(item)));
  return task;
}

void PrepareOrders(Harness& game, const std::vector<Order>& orders) {
  game.LaunchBlank();  // For the asset store.
  Value document = Value::Record();
  Value& tasks = document.Set("tasks", Value::List());
  // Serialized while the blank game still runs, because the lookup of items needs its catalogue.
  // Only JSON values and strings are kept past `Quit`.
  for (const Order& order : orders) tasks.Append(TaskOf(order)->Serialize());
  std::vector<std::string> flags;
  for (const auto& special : orders::TasksSettings::Instance().GetSpecialTaskSettings()) {
    flags.push_back(special->GetTaskName());
  }
  game.Quit();

  // A scripted order counts as past once a flag with its task name is saved.
  for (const std::string& flag : flags) game.SetSavedFlag(flag);
  game.PatchSaved("main_game_field", document.ToJson());
}

std::vector<std::string> PersonsOnStrip() {
  std::vector<Ref<TaskItem>> views = Views();
  // The controller's list need not follow the screen, so views are ordered by their horizontal
  // place. Views at the same x keep the order of the list.
  std::ranges::stable_sort(views, {}, [](Ref<TaskItem> view) { return view->Node().WorldPosition().x; });
  std::vector<std::string> persons;
  for (const Ref<TaskItem>& view : views) persons.push_back(view->TaskData()->GetPersonName());
  return persons;
}

Ref<TaskItem> OrderOf(const std::string& person) {
  for (const Ref<TaskItem>& view : Views()) {
    if (view->TaskData()->GetPersonName() == person) return view;
  }
  throw std::invalid_argument(person + " has no order");
}

void SettleOrders(Harness& game) {
  // The check comes first, so that the fixed wait starts only once all tasks are at rest.
  game.WaitUntil([] { return Strip().TasksController()->CheckAllTasksDefaultState(); });
  game.Wait(kSettleSeconds);
}

void HandIn(Harness& game, const std::string& person) {
  // Looked up once, so that the wait below watches this very task, even if the person gets another
  // order.
  const Ref<TaskItem> view = OrderOf(person);
  game.Tap(view->CompleteButton());
  game.WaitUntil([&] { return view->TaskData()->GetCompleted(); }, 0.2);
}

}  // namespace support
