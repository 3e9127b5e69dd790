/*
 * Checks the loading of item templates from records, the draw of a random booster and the placing
 * of a bubble inside its layer. Frames are stepped by hand, so a test can tell an answer given at
 * once from one given later.
 */
#include "game/merge/game_helper.h"

#include <set>

#include "game/board/items/item.h"
#include "game/support/test_catalogue.h"
#include "support/engine_test.h"

namespace game::merge::GameHelper {
namespace {

using support::ItemOf;
using GameHelperTest = support::EngineTest;

TEST_F(GameHelperTest, ATemplateIsFoundByItsRecordNowOrInALaterFrame) {
  const shell::Record record = ItemOf("01_tools/01_tools_01")->GetSerializeData();
  Ref<board::Item> loaded;
  LoadItemAsync(record, {&log, [&](Ref<board::Item> item) { loaded = item; }});
  // The callback must not run inside the call itself, only once frames pass.
  EXPECT_FALSE(loaded);
  Step(2);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(LoadItem(record), loaded);
}

TEST_F(GameHelperTest, ARecordThatNamesNoItemIsNeverAnswered) {
  shell::Record record = ItemOf("01_tools/01_tools_01")->GetSerializeData();
  // A record of type None gives nothing and reports nothing; one without its group name is
  // reported.
  record["typeItem"] = "None";
  EXPECT_FALSE(LoadItem(record));
  EXPECT_TRUE(TakeErrors().empty());

  record.erase("groupName");
  LoadItemAsync(record, [](Ref<board::Item>) { ADD_FAILURE(); });
  Step(2);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("not found item group")));
}

TEST_F(GameHelperTest, ABoosterIsAnyToolUpToTheLevel) {
  std::set<std::string> drawn;
  for (int draw = 0; draw < 50; ++draw) drawn.insert(GetRandomBooster(1)->GetItemName());
  // The set is sorted, which lets ElementsAre name the order. Fifty draws make it very unlikely
  // that one of three tools is missed.
  EXPECT_THAT(drawn, testing::ElementsAre("01_duplicator", "01_filler", "01_scissors"));
  EXPECT_FALSE(GetRandomBooster(0));
}

TEST_F(GameHelperTest, ABubbleIsKeptInsideTheMargins) {
  const Ref<SceneObject> container = Make(R"(<Object name="Layer" pos="30 40" size="1000 800">
    <Object name="Cell" pos="400 300"><Object name="Bubble" size="300 200" pivot="bottom"/></Object></Object>)");
  const Ref<SceneObject> bubble = container->FindDescendant("Bubble");
  const auto centre = [&] { return container->ToLocal(bubble->WorldRect().Center()); };

  // The bubble's centre starts at 400 400, as its pivot is at the bottom. The layer reaches 500 to
  // the right and 400 up, so a margin of 50 puts the centre at 500 - 50 - 150 = 300 and 400 - 50 -
  // 100 = 250.
  MakeSafeHorizontalPositionForBubble(container, bubble);
  EXPECT_EQ(centre(), (Vec2{300, 400}));
  MakeSafePositionForBubble(container, bubble);
  EXPECT_EQ(centre(), (Vec2{300, 250}));

  // Now it is too large for both margins. The full placing keeps those on the right and at the
  // bottom, while the horizontal one centres it.
  bubble->SetSize({980, 780});
  MakeSafePositionForBubble(container, bubble);
  EXPECT_EQ(centre(), (Vec2{-40, 40}));
  MakeSafeHorizontalPositionForBubble(container, bubble);
  EXPECT_EQ(centre(), (Vec2{0, 40}));
}

}  // namespace
}  // namespace game::merge::GameHelper
