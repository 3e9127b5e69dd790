/*
 * Covers list helpers together with the enumeration, string and float helpers beside them. Random
 * helpers are checked by their spread or by repeated draws, the others by exact results. Empty
 * input is the main edge case: picking an item from it throws, while combinations and JSON accept
 * it.
 */
#include "game/shell/helpers/list_extensions.h"

#include <cmath>

#include "game/shell/helpers/enum_extensions.h"
#include "game/shell/helpers/value_extensions.h"
#include "support/engine_test.h"

namespace game::shell {
namespace {

using namespace ListExtensions;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Numbers = std::vector<int>;

// High is declared first but has the larger value, so index 0 giving Low proves the order goes by
// value.
NAMED_ENUM(Rank, High = 5, Low = 1);

using ListExtensionsTest = support::EngineTest;

TEST_F(ListExtensionsTest, ShuffleReachesEveryOrderAndLeavesTheGamesStreamAlone) {
  // This is a copy of the game's generator. If Shuffle drew from the shared one, the two next
  // numbers would differ at the end.
  RandomSource untouched = Random::Source();
  std::map<Numbers, int> seen;
  for (int i = 0; i < 1200; ++i) {
    Numbers list{1, 2, 3};
    Shuffle(list);
    ++seen[list];
  }
  EXPECT_EQ(seen.size(), 6u);
  // 1200 shuffles over 6 orders average 200 each.
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, 200, 50);
  EXPECT_EQ(Random::Source().Next(), untouched.Next());
}

TEST_F(ListExtensionsTest, PicksWithoutReplacementAndWithExceptions) {
  const Numbers list{1, 2, 2, 3};
  // Asking for more than the list holds returns every element once, duplicates included.
  EXPECT_THAT(GetRandomItems(list, 9), UnorderedElementsAre(1, 2, 2, 3));
  EXPECT_THAT(GetRandomItems(list, -1), IsEmpty());
  for (int i = 0; i < 20; ++i) {
    EXPECT_NE(GetRandomItem(list, 2), 2);
    EXPECT_EQ(GetRandomItem(list, Numbers{1, 2}), 3);
  }
  EXPECT_THROW(RandomItem(Numbers{}), std::out_of_range);
}

TEST_F(ListExtensionsTest, AnIndexWrapsButACursorStartsOver) {
  const Numbers list{10, 20, 30};
  int cursor = 5;
  // By value the index wraps: 5 % 3 = 2 gives 30. By pointer, a cursor past the end is reset to 0
  // and written back.
  EXPECT_EQ(SafelyGetItem(list, cursor), 30);
  EXPECT_EQ(SafelyGetItem(list, &cursor), 10);
  EXPECT_EQ(cursor, 0);
  EXPECT_THROW(SafelyGetItem(Numbers{}, 0), std::out_of_range);
}

TEST_F(ListExtensionsTest, CombinationsComeInMaskOrderEachSorted) {
  // Masks 1, 2 and 3 give {2}, {1} and both; the empty mask is left out.
  EXPECT_THAT(Combinations(Numbers{2, 1}), ElementsAre(Numbers{2}, Numbers{1}, Numbers{1, 2}));
  EXPECT_THAT(Combinations(Numbers{}), IsEmpty());
}

TEST_F(ListExtensionsTest, TravelsAsJson) {
  EXPECT_EQ(Serialize(Numbers{}), "[]");
  const std::vector<std::string> texts{"a b", "\""};
  EXPECT_EQ(Deserialize<std::string>(Serialize(texts)), texts);
  EXPECT_THAT(Deserialize<int>("[1,"), IsEmpty());
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ListExtensionsTest, EnumerationsGoByValueAndParseInAnyCase) {
  EXPECT_EQ(EnumExtensions::GetValueEnumByIndex<Rank>(0), Rank::Low);
  EXPECT_EQ(EnumExtensions::ParseEnum<Rank>("hIGH"), Rank::High);
  // Unlike ParseEnum, this check is case-sensitive.
  EXPECT_FALSE(EnumExtensions::CheckAvailableParse<Rank>("high"));
}

TEST(ValueExtensionsTest, CountsCharactersAndSkipsNaN) {
  // Each of these letters takes two bytes in UTF-8, so cutting a single byte would break the text.
  EXPECT_EQ(StringExtensions::DeleteLastCharacter("ёж"), "ё");
  EXPECT_EQ(StringExtensions::DeleteLastCharacter(""), "");
  EXPECT_EQ(FloatExtensions::GetMaxValue({NAN, -2, NAN}), -2);
}

}  // namespace
}  // namespace game::shell
