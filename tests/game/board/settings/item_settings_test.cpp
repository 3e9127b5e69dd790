/*
 * Checks the settings behind the items on the board and the pool that draws what a generator or a
 * chest gives. The settings tests first add groups of items to a test catalogue, then fetch them
 * as group/name and compare their records, prices, recipes or spawn rows. The pool tests need no
 * catalogue: Table makes rows out of bare weights, and the pool turns these weights into tokens to
 * draw from.
 */
#include "game/board/settings/chest_settings.h"
#include "game/board/settings/factory_settings.h"
#include "game/board/settings/game_field_settings.h"
#include "game/board/settings/spawner_settings.h"
#include "game/support/test_catalogue.h"
#include "support/engine_test.h"

namespace game::board {
namespace {

using namespace support;
using ItemSettingsTest = EngineTest;

TEST_F(ItemSettingsTest, NamesAreInLowerCaseHoweverTheAssetSpellsThem) {
  AddGroup("Pies", {ChipOf("Tart", 7)});
  const Ref<ItemSettings> tart = ItemOf("pies/Tart");
  // The hash joins the kind, the group and the name, the last two in lower case. The lookup below
  // ignores case as well.
  EXPECT_EQ(tart->GetHash(), "Chip_pies_tart");
  EXPECT_EQ(merge::MergeController::Instance().GetItemSettings("PIES", "tart"), tart);
  // A cell's record is the item's own with the coordinates, the web and the box added at its end.
  EXPECT_EQ(CellSettings({3, 5}, tart, true).Serialize(),
            R"({"typeItem":"Chip","itemName":"tart","settingName":"tart","groupName":"pies","countStar":"7",)"
            R"("coolDownTime":"0","coordinates":"3_5","isLockedWeb":"True","inBox":"False"})");
}

TEST_F(ItemSettingsTest, EachKindSeedsItsOwnKeys) {
  AddGroup("a", {ChipOf("chip", 3, "a/spawner"),
                 {"Spawner", "spawner", R"("_smallStackSize": 1, "_startCoolDownTime": 2, "_smallStackCoolDownTime": 3,
                                          "_bigStackSize": 4, "_bigStackCoolDownTime": 5)"},
                 {"CreationHub", "hub", R"("_health": 2, "_spawnedItems": [], "_stackSize": 6, "_coolDownTime": 9)"},
                 {"Chest", "chest", R"("_timeToOpen": 30, "_spawnedItems": [])"},
                 {"Energy", "energy", R"("_countEnergy": 8)"}});
  // What follows the group name in each record, in its exact order. Health is -1 where the setting
  // gives none, and the hub starts with a coolDownTime of 0 although its setting says 9.
  const std::pair<const char*, const char*> endings[] = {
      {"a/chip", R"("countStar":"3","coolDownTime":"5"})"},
      {"a/spawner", R"("health":"-1","smallStackSize":"1","startCoolDownTime":"2","smallStackCoolDownTime":"3",)"
                    R"("bigStackSize":"4","bigStackCoolDownTime":"5"})"},
      {"a/hub", R"("health":"2","stackSize":"6","coolDownTime":"0"})"},
      {"a/chest", R"("health":"-1","leftTimeToOpening":"30"})"},
      {"a/energy", R"("countEnergy":"8"})"}};
  for (const auto& [item, ending] : endings) {
    EXPECT_THAT(ItemOf(item)->Serialize(), testing::EndsWith(std::string(R"("groupName":"a",)") + ending));
  }
}

TEST_F(ItemSettingsTest, AChipSellsForATenthButAtLeastOneStar) {
  AddGroup("a", {ChipOf("0", 0), ChipOf("19", 19), ChipOf("20", 20), SpawnerOf("spawner")});
  // A tenth is rounded down, so 19 gives 1 and 20 gives 2. The minimum lifts 0 to 1 for a chip,
  // while a spawner sells for nothing.
  for (const auto& [item, cost] : {std::pair{"a/0", 1}, {"a/19", 1}, {"a/20", 2}, {"a/spawner", 0}}) {
    EXPECT_EQ(ItemOf(item)->GetSellCost(), cost) << item;
  }
}

TEST_F(ItemSettingsTest, AStoredRecordNeedsAllItsNamesAndAKindInAnyCase) {
  const auto names =
      ItemSettings::ParseItemData(R"({"typeItem":"chest","settingName":"s","groupName":"g","itemName":"i"})");
  ASSERT_TRUE(names);
  EXPECT_EQ(names->typeItem, TypeItem::Chest);
  EXPECT_EQ(names->settingName + names->groupName + names->itemName, "sgi");
  EXPECT_FALSE(ItemSettings::ParseItemData(R"({"typeItem":"Chest","settingName":"s","groupName":"g"})"));
  // A number in place of the kind's name is refused.
  EXPECT_FALSE(ItemSettings::ParseItemData(R"({"typeItem":"8","settingName":"s","groupName":"g","itemName":"i"})"));
}

TEST_F(ItemSettingsTest, AFactoryMatchesRecipesByCountAndMembership) {
  AddGroup("a", {ChipOf("x"), ChipOf("y"), ChipOf("z")});
  // Recipe 0 turns x and y into z, and recipe 1 turns x into y and z. The lists below join the
  // recipes in this order and keep the repeats.
  AddGroup("f", {FactoryOf("mill", {{{"a/x", "a/y"}, {"a/z"}}, {{"a/x"}, {"a/y", "a/z"}}})});
  const auto mill = ItemOf<FactorySettings>("f/mill");
  const auto x = ItemOf("a/x"), y = ItemOf("a/y"), z = ItemOf("a/z");
  EXPECT_EQ(NamesOf(mill->GetInputItemsSettings()), "x y x");
  EXPECT_EQ(NamesOf(mill->GetSpawnedItemsSettings()), "z y z");

  // Gives the id of the first recipe that fits, or -1 if there is none.
  const auto idFor = [&](const ItemSettingsList& items) {
    const std::vector<RecipeSettings> recipes = mill->GetRecipeSettingsByInputItems(items);
    return recipes.empty() ? -1 : mill->GetIdRecipe(recipes.front());
  };
  EXPECT_EQ(idFor({y, x}), 0);
  // Two items fit the count of recipe 0, and both are among its inputs, so this matches although y
  // is absent. A single x has the count of recipe 1 instead.
  EXPECT_EQ(idFor({x, x}), 0);
  EXPECT_EQ(idFor({x}), 1);
  EXPECT_EQ(idFor({y}), -1);
  EXPECT_EQ(idFor({x, y, z}), -1);
  EXPECT_EQ(mill->GetTimeRecipe(mill->GetRecipeByOutputItemSettings(y).value()), 5);

  // The ids end at 1. Asking for 2 gives nothing and logs one error, which TakeErrors collects.
  EXPECT_FALSE(mill->GetRecipeById(2));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ItemSettingsTest, AGeneratorFindsTheRowOfAnItemsChain) {
  AddGroup("a", {ChipOf("a1"), ChipOf("a2")});
  AddGroup("b", {ChipOf("b1"), SpawnerOf("g", {"a/a1"})});
  const auto generator = ItemOf<SpawnerSettings>("b/g");
  // The generator lists a1 alone, but a2 is of the same group and leads to that row. The b1 shares
  // a group with the generator itself, which is not enough.
  EXPECT_EQ(generator->GetSpawnedItem(ItemOf("a/a2")).value().ItemSettings, ItemOf("a/a1"));
  EXPECT_FALSE(generator->GetSpawnedItem(ItemOf("b/b1")));
}

std::vector<SpawnedItem> Table(const std::vector<int>& weights) {
  std::vector<SpawnedItem> table(weights.size());
  for (size_t row = 0; row < weights.size(); ++row) table[row].Probability = weights[row];
  return table;
}

using SpawnPoolTest = EngineTest;

TEST_F(SpawnPoolTest, EveryFillingOfTheBagGivesEachRowExactlyItsShare) {
  // The weights have 10 as their common divisor, so one filling holds 3, 0, 2 and 1 tokens. Six
  // draws empty it, and the next Take fills it again.
  const std::vector<SpawnedItem> table = Table({30, 0, 20, 10});
  SpawnPool bag;
  for (int filling = 0; filling < 5; ++filling) {
    std::vector<int> drawn;
    for (int draw = 0; draw < 6; ++draw) drawn.push_back(bag.Take(table).value().Probability);
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(30, 30, 30, 20, 20, 10));
    EXPECT_TRUE(bag.Tokens().empty());
  }
}

TEST_F(SpawnPoolTest, AChestKeepsItsTokensAndHasNoneForForcedRows) {
  std::vector<SpawnedItem> table = Table({7, 40, 20});
  table[0].Force = true;
  SpawnPool pool;
  for (int draw = 0; draw < 20; ++draw) EXPECT_FALSE(pool.Pick(table).value().Force);
  // Tokens are row numbers. Without the forced row, 40 and 20 reduce to two tokens for row 1 and
  // one for row 2, and twenty picks have used up none of them.
  EXPECT_THAT(pool.Tokens(), testing::ElementsAre(1, 1, 2));
}

TEST_F(SpawnPoolTest, ATableWithoutWeightGivesNothing) {
  EXPECT_FALSE(SpawnPool().Take({}));
  EXPECT_FALSE(SpawnPool().Take(Table({0, 0})));
  EXPECT_FALSE(SpawnPool().Pick(Table({0})));

  // These rows have weight, but Pick passes over forced ones and so has nothing left to choose
  // from.
  std::vector<SpawnedItem> onlyForced = Table({10, 5});
  for (SpawnedItem& row : onlyForced) row.Force = true;
  EXPECT_FALSE(SpawnPool().Pick(onlyForced));
}

}  // namespace
}  // namespace game::board
