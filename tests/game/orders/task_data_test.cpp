/*
 * Checks an order as a piece of data: what it pays, when two orders count as equal, how far it has
 * come, and whether it survives being written to text and read back. Orders are built from a
 * string of item names, one request for each word. Reading reports what it cannot parse, and the
 * tests take those reports to tell one refusal from another.
 */
#include "game/orders/data/task_data.h"

#include "engine/core/strings.h"
#include "game/shell/helpers/dictionary_extensions.h"
#include "support/engine_test.h"

namespace game::orders {
namespace {

using testing::Contains;
using testing::HasSubstr;
using TaskDataTest = support::EngineTest;

TaskData Order(const std::string& items, int starsEach = 1) {
  TaskData task;
  for (const std::string& name : SplitWords(items)) {
    const auto request = std::make_shared<SubTaskData>();
    request->SetTypeItem(board::TypeItem::Chip);
    request->SetGroupName("G");
    request->SetItemName(name);
    request->SetSettingsName(name);
    request->SetCountStar(starsEach);
    task.AddSubTask(request);
  }
  return task;
}

TEST_F(TaskDataTest, AnActivitysOrderPaysHalfToTheNearestFive) {
  // Half of 25 is 12.5 and half of 5 is 2.5. Both lie midway between two multiples of five and go
  // to the lower, 10 and 0, while 13 goes up to 15.
  for (const auto& [worth, pay] : {std::pair{25, 10}, {26, 15}, {5, 0}, {40, 20}}) {
    TaskData task = Order("a", worth);
    EXPECT_EQ(task.GetCountStar(), worth);
    task.SetTypeTasks(TypeTask::Academy);
    EXPECT_EQ(task.GetCountStar(), pay);
  }
}

TEST_F(TaskDataTest, OrdersAreComparedWhateverTheOrderOfTheirItems) {
  EXPECT_EQ(Order("b c a").GetKey(), "a,b,c");
  // The stars, 1 against 9, play no part in the comparison.
  EXPECT_TRUE(Order("a b").IsEqualsSubTasks(Order("b a", 9)));
  EXPECT_FALSE(Order("a b").IsEqualsSubTasks(Order("a a b")));
  // With equal numbers of requests, each item on the left must be found on the right, and repeats
  // are not counted off. The result can therefore change when the sides are swapped, as the next
  // line shows.
  EXPECT_TRUE(Order("a a").IsEqualsSubTasks(Order("a b")));
  EXPECT_FALSE(Order("a b").IsEqualsSubTasks(Order("a a")));
}

TEST_F(TaskDataTest, ProgressIsTheShareOfMatchedRequestsAndFullWithoutAny) {
  const TaskData task = Order("a b");
  // The requests are shared pointers, so one can be marked even through a constant order.
  task.GetSubTasks()[1]->SetAvailableToCompleted(true);
  EXPECT_EQ(task.GetProgressComplete(), 0.5f);
  EXPECT_FALSE(task.IsAvailableToComplete());
  EXPECT_EQ(TaskData().GetProgressComplete(), 1);
  EXPECT_TRUE(TaskData().IsAvailableToComplete());
}

TEST_F(TaskDataTest, TheTextKeepsTheOrderButNotItsStateOnTheStrip) {
  TaskData task = Order("A", 7);
  task.SetTypeTasks(TypeTask::Special);
  task.SetDifficulty(2);
  task.SetPersonName("Groom");
  task.SetCreationNewTasksIsBlocked(true);
  // Names are written in lower case, numbers and flags as strings, and the requests as text inside
  // the text, hence the escaped quotes.
  EXPECT_EQ(
      task.Serialize(),
      R"({"typeTask":"Special","difficulty":"2","personName":"groom","flagAfterComplete":"","nameSettingsTask":"",)"
      R"("creationNewTasksIsBlocked":"True","subTaskData":"{\"typeItem\":\"Chip\",\"groupName\":\"g\",)"
      R"(\"itemName\":\"a\",\"settingName\":\"a\",\"countStar\":\"7\"}","rewards":""})");

  RewardData reward;
  reward.SetTypeReward(RewardData::kItem);
  // The content holds quotes of its own, which must survive being nested in the reward and again
  // in the order.
  reward.SetContent(R"({"itemName":"x"})");
  task.AddReward({reward, reward});
  task.AddSubTasks(Order("b c").GetSubTasks());
  task.SetNameSettingsTask("first");
  // Completion is not part of the text, so the loaded order is open again.
  task.SetCompleted(true);
  const auto loaded = TaskData::Deserialize(task.Serialize());
  EXPECT_EQ(loaded->Serialize(), task.Serialize());
  EXPECT_EQ(loaded->GetReward().at(1).GetContent(), reward.GetContent());
  EXPECT_TRUE(loaded->IsOpen());
}

TEST_F(TaskDataTest, ADamagedOrderIsRefusedButADamagedRequestIsDroppedAlone) {
  const shell::Record whole = Order("a b").GetSerializeData();
  // Changes one field of a sound record, so that a refusal can only come from that field.
  const auto readWith = [&](const std::string& key, const std::string& value) {
    shell::Record record = whole;
    record[key] = value;
    return TaskData::Deserialize(shell::DictionaryExtensions::Serialize(record));
  };
  for (const auto& [key, value, report] :
       {std::tuple{"typeTask", "default", "not parce type task"},
        {"typeTask", "1", "not parce type task"},
        {"difficulty", "hard", "not parce difficult"},
        {"creationNewTasksIsBlocked", "1", "not parce creationNewTasksIsBlocked flag"}}) {
    EXPECT_FALSE(readWith(key, value));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(report)));
  }

  // Takes the star count out of the request for a and leaves the one for b whole. The search text
  // must match the written fields exactly, or nothing would be replaced.
  const std::string requests = ReplaceAll(whole.at("subTaskData"), R"("a","countStar":"1")", R"("a")");
  EXPECT_EQ(readWith("subTaskData", requests)->GetKey(), "b");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("not parce count star")));
}

}  // namespace
}  // namespace game::orders
