/*
 * Checks the catalogue of merge chains and the search that tells which held item brings a wanted
 * one nearer. The fixture adds a small set of linked groups to the shared catalogue before each
 * test, and some tests add more. The catalogue tests walk those links up, down and back to the
 * first generator; the search tests put items on a Shelf and ask for the next step.
 */
#include "game/board/settings/spawner_settings.h"
#include "game/merge/game_helper_search.h"
#include "game/merge/graf.h"
#include "game/support/test_catalogue.h"
#include "support/engine_test.h"

namespace game::merge {
namespace {

using namespace support;
using testing::ElementsAre;

// A generator g2 spawns chain a, whose top turns into the generator t1 of chain b. The factory f1 makes chain c of b2.
class CatalogueTest : public EngineTest {
 protected:
  CatalogueTest() {
    AddGroup("a", {ChipOf("a1"), ChipOf("a2"), ChipOf("a3", 1, "t/t1")});
    AddGroup("b", {ChipOf("b1"), ChipOf("b2")});
    AddGroup("c", {ChipOf("c1"), ChipOf("c2")});
    AddGroup("f", {FactoryOf("f1", {{{"b/b2"}, {"c/c1"}}})});
    AddGroup("g", {SpawnerOf("g1"), SpawnerOf("g2", {"a/a1"})});
    AddGroup("t", {SpawnerOf("t1", {"b/b1"})});
  }

  static MergeController& Catalogue() { return MergeController::Instance(); }
};

TEST_F(CatalogueTest, OnlyTwoOfTheSameItemMergeAndNotAtTheTop) {
  EXPECT_EQ(Catalogue().Merge(ItemOf("a/a1"), ItemOf("a/a1")), ItemOf("a/a2"));
  EXPECT_FALSE(Catalogue().IsMergerAvailable(ItemOf("a/a1"), ItemOf("a/a2")));
  EXPECT_FALSE(Catalogue().IsMergerAvailable(ItemOf("a/a1"), ItemOf("b/b1")));
  // a3 is the top of its chain, and its transition to t1 does not make two of them a merge.
  EXPECT_FALSE(Catalogue().IsMergerAvailable(ItemOf("a/a3"), ItemOf("a/a3")));
}

TEST_F(CatalogueTest, StepsOffAChainsEndsGiveTheItemItselfOrNothing) {
  const Ref<ItemSettings> middle = ItemOf("a/a2");
  // The group is found although its name is given in upper case.
  const Ref<MergeSettings> group = Catalogue().GetMergeGroup("A");
  EXPECT_EQ(Catalogue().GetItemByShiftLevel(middle, -1), ItemOf("a/a1"));
  // From level 2 of 3, a shift of two leaves the chain at either end. The catalogue then answers
  // with the item itself, the group with nothing, so callers of the two must test for different
  // results.
  for (const int shift : {-2, 2}) {
    EXPECT_EQ(Catalogue().GetItemByShiftLevel(middle, shift), middle);
    EXPECT_FALSE(group->GetItemByShiftLevel(middle, shift));
  }
  EXPECT_EQ(NamesOf(Catalogue().GetHeirsItems(middle)), "a3");
  EXPECT_EQ(NamesOf(group->GetHeirsItems(ItemOf("b/b1"))), "");
  EXPECT_EQ(NamesOf(group->GetItemsFilterByMergeLevel(-1)), "");
  EXPECT_EQ(NamesOf(group->GetItemsFilterByMergeLevel(99)), "a1 a2 a3");
  // b2 is passed over, because it does not belong to this group.
  EXPECT_EQ(group->GetMaxLevelItemSettings({ItemOf("a/a1"), ItemOf("b/b2"), middle}), middle);
}

TEST_F(CatalogueTest, UnknownNamesAreReportedUnlessTheyAreOnlyLookedFor) {
  EXPECT_FALSE(Catalogue().FindItemSettings("gone", "a1"));
  EXPECT_FALSE(Catalogue().FindItemSettings("a", "gone"));
  EXPECT_TRUE(TakeErrors().empty());
  EXPECT_FALSE(Catalogue().GetItemSettings("a", "gone"));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("not found item setting gone")));
  // An unknown group still gets level 1, so only the report tells it from a real first level.
  EXPECT_EQ(Catalogue().GetMergeLevel("gone", "a2"), 1);
  EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(CatalogueTest, FamiliesGrowButAreNeverJoined) {
  // r1 and r4 form one family, r2 and r3 another. When r3 then names r4, the second family takes
  // in r4 but not r1. r4 is now in both, and its key comes from the first.
  AddGroup("r1", {}, RelatedTo("r4"));
  AddGroup("r2", {}, RelatedTo("r3"));
  AddGroup("r3", {}, RelatedTo("r4"));
  AddGroup("r4", {});
  EXPECT_EQ(Catalogue().GetFamilyKey("r4"), "r1,r4");
  EXPECT_EQ(Catalogue().GetFamilyKey("r3"), "r2,r3,r4");
  EXPECT_EQ(Catalogue().GetFamilyKey("a"), "a");
}

TEST_F(CatalogueTest, TheThroughLevelCountsEveryMergeOnThePathButNotGenerators) {
  EXPECT_THAT(Catalogue().GetFormattedThroughMergeLevel("a", "a3"), ElementsAre(3));
  EXPECT_THAT(Catalogue().GetFormattedThroughMergeLevel("g", "g2"), ElementsAre(2));
  EXPECT_THAT(Catalogue().GetFormattedThroughMergeLevel("t", "t1"), ElementsAre(3));
  // One number for each chain on the way: three levels of a, two of b and the first of c. The
  // generator t1 and the factory f1 between them add none. c2 is one level higher, which makes 3 +
  // 2 + 2 = 7.
  EXPECT_THAT(Catalogue().GetFormattedThroughMergeLevel("c", "c1"), ElementsAre(3, 2, 1));
  EXPECT_EQ(Catalogue().GetThroughMergeLevel(ItemOf("c/c2")), 7);
  EXPECT_EQ(Catalogue().GetThroughMergeLevel("a", "gone"), 0);
}

TEST_F(CatalogueTest, TheAncestryIsListedDepthFirst) {
  EXPECT_EQ(NamesOf(Catalogue().GetAllHierarchyItems("c1")), "c1 f1 b2 b1 t1 a3 a2 a1 g2 g1");
  // Two steps back along that list go from b1 over t1 to a3. The first generator has nothing
  // before it and gives itself.
  EXPECT_EQ(Catalogue().GetItemByRevelationShiftThroughLevel(ItemOf("b/b1"), -2), ItemOf("a/a3"));
  EXPECT_EQ(Catalogue().GetItemByRevelationShiftThroughLevel(ItemOf("g/g1"), -1), ItemOf("g/g1"));
  TakeErrors();
}

TEST_F(CatalogueTest, WalksEndOnDataThatLoops) {
  // p2 and q2 spawn each other's chains and name each other as generators, so a walk that did not
  // stop at what it had already seen would never return.
  AddGroup("p", {ChipOf("p1"), SpawnerOf("p2", {"q/q1"})}, R"("_spawnTheseSpawners": )" + ItemPaths({"q/q2"}));
  AddGroup("q", {ChipOf("q1"), SpawnerOf("q2", {"p/p1"})}, R"("_spawnTheseSpawners": )" + ItemPaths({"p/p2"}));
  EXPECT_EQ(NamesOf(Catalogue().GetHierarchySpawners(ItemOf<board::SpawnerSettings>("p/p2"))), "p2 q2");
  // Each of the two chains counts once, 2 + 2.
  EXPECT_EQ(Catalogue().GetThroughMergeLevel(ItemOf("p/p2")), 4);
  EXPECT_FALSE(GameHelper::CheckNeedItemForCreateItem(ItemOf("a/a1"), ItemOf("p/p1")));
}

// A container in which everything is ready for use.
class Shelf final : public board::IContainerItems {
 public:
  explicit Shelf(const std::string& items) {
    for (const std::string& item : SplitWords(items)) _items.push_back(ItemOf(item));
  }

  ItemSettingsList GetAllItemsSettings() const override { return _items; }
  int GetCountItems(Ref<ItemSettings> item) const override {
    // Items are compared by reference, which works because both sides come from the catalogue.
    return static_cast<int>(std::count(_items.begin(), _items.end(), item));
  }
  bool IsHaveAvailableItem(Ref<ItemSettings> item) const override { return GetCountItems(item) > 0; }
  // A pair needs two of the same item, while the other checks are content with one.
  bool IsHaveAvailableMergePair(Ref<ItemSettings> item) const override { return GetCountItems(item) > 1; }
  bool IsHaveAvailableSpawnerForSpawn(Ref<ItemSettings> item) const override { return IsHaveAvailableItem(item); }
  bool IsHaveAvailableTransitionItem(Ref<ItemSettings> item) const override { return IsHaveAvailableItem(item); }

 private:
  ItemSettingsList _items;
};

TEST_F(CatalogueTest, TheSearchGivesTheNearestStepThatTheFilterAllows) {
  const std::string all = "trget_item_was_found item_was_found merge transition spawn";
  // Each row gives the wanted item, what is held, the steps allowed and the answer. With a2, a1,
  // a1 and g2 held, the lone a2 cannot merge, so the pair of a1 is the nearest step. If only
  // spawning is allowed, g2 is the answer even with a2 at hand. For b2 the step is a3, which turns
  // into the generator of chain b.
  const struct {
    std::string wanted, held, filter, answer;
  } cases[] = {
      {"a/a3", "a/a3 a/a1", all, "trget_item_was_found a3"},
      {"a/a3", "a/a3 a/a1", "item_was_found", "item_was_found a1"},
      {"a/a3", "a/a1 g/g2", all, "item_was_found a1"},
      {"a/a3", "a/a2 a/a1 a/a1 g/g2", "merge spawn", "merge a1"},
      {"a/a3", "a/a2 g/g2", "spawn", "spawn g2"},
      {"b/b2", "a/a3 g/g2", all, "transition a3"},
      // Neither a factory nor its inputs are steps.
      {"c/c1", "f/f1 b/b2 b/b1", all, ""},
  };
  for (const auto& [wanted, held, filter, answer] : cases) {
    const std::vector<std::string> words = SplitWords(filter);
    // These views point into the strings of words, which must therefore outlive them.
    const std::vector<std::string_view> steps(words.begin(), words.end());
    const auto found = GameHelper::SearchItemInContainer(Shelf(held), ItemOf(wanted), SearchFilter(steps));
    // An empty answer in a row means that nothing is to be found.
    EXPECT_EQ(found ? found->ActionName + " " + NamesOf(found->ItemsSettings) : "", answer) << wanted << " in " << held;
  }
  EXPECT_TRUE(GameHelper::CheckNeedItemForCreateItem(ItemOf("g/g1"), ItemOf("b/b2")));
  // Need is followed through merges, spawning and transitions, but not through a factory, although
  // the ancestry list above does pass through f1.
  EXPECT_FALSE(GameHelper::CheckNeedItemForCreateItem(ItemOf("b/b2"), ItemOf("c/c1")));
}

}  // namespace
}  // namespace game::merge
