/*
 * Checks the shipped data of the merge activities against the assumptions of the game's rules, and
 * works out by arithmetic how long an activity takes to finish. The tests walk the activities of
 * one controller, reading chains from each activity's settings and boards through LayoutsOf, which
 * gives one layout per stage for the festival and a single one otherwise. The last test turns
 * items, order income and energy income into one unit, the first item of a chain, so that they can
 * be added up and compared with the last target.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/strings.h"
#include "game/board/settings/chip_settings.h"
#include "game/board/settings/creation_hub_settings.h"
#include "game/board/settings/game_field_settings.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/merge/merge_controller.h"
#include "support/engine_test.h"

// What the merge activities take for granted about their data, and that a week is enough to finish each.
namespace game::events {
namespace {

using board::CellSettings;
using board::GameFieldSettings;
using board::ItemSettings;
using board::TypeItem;

// The level is the number in the first two characters of the item's name, so "05_x" gives 5. A
// name that doesn't begin with a number has no level to return.
int LevelOf(Ref<ItemSettings> item) {
  return ParseInt(item->GetItemName().substr(0, 2)).value();
}

// How many first items of its chain it is made of.
double WorthOf(Ref<ItemSettings> item) {
  // Two items merge into the next level, so worth doubles with each one: level 1 gives 1, level 5
  // gives 16. The level must be at least 1, as a shift by a negative count is undefined.
  return 1 << (LevelOf(item) - 1);
}

class MergeActivityRules : public support::EngineTest {
 protected:
  std::vector<Ref<GameFieldSettings>> LayoutsOf(Ref<MergeActivity> activity) {
    MinstrelFestival& festival = activities.MinstrelFestival();
    if (activity.Get() != &festival) return {activity->GetGameFieldSettings()};
    std::vector<Ref<GameFieldSettings>> layouts;
    // The festival picks its layout by its current stage, so the stage itself is moved to collect
    // them. It is left one past the last, and a further call starts again from 1.
    for (festival.stage = 1; festival.stage <= festival.GetMaxStage(); ++festival.stage) {
      layouts.push_back(festival.GetGameFieldSettings());
    }
    return layouts;
  }

  MergeActivitiesController activities;
};

TEST_F(MergeActivityRules, EveryChainHasATargetOfItsOwnASlotAndRewardsThatCanBeShown) {
  for (const Ref<MergeActivity>& activity : activities.GetMergeActivities()) {
    std::set<std::string> targets;
    for (const Ref<ChainData>& chain : activity->GetMergeActivitiesSettings()->GetChains()) {
      SCOPED_TRACE(chain->targetItem->GetItemName());
      EXPECT_TRUE(targets.insert(chain->targetItem->GetHash()).second);
      EXPECT_TRUE(Assets::Load<SceneObject>(activity->GetSlotPath(*chain)));
      EXPECT_EQ(chain->GetRewards().empty(), chain->isTransition);
      for (const auto& reward : chain->GetRewardItemSettings()) {
        EXPECT_TRUE(reward->GetItemSettings() && reward->GetCount() == 1);
      }
      for (const auto& reward : chain->GetRewardsSimpleSettings()) {
        EXPECT_THAT(reward->GetTypeReward(),
                    testing::AnyOf(profile::TypeReward::Crystals, profile::TypeReward::Energy));
      }
    }
    // The targets were just shown to differ, so their number is the number of chains: five chains
    // make the last index 4.
    EXPECT_EQ(activity->GetLastTreasuryActivityChainIndex(), std::ssize(targets) - 1);
  }
}

TEST_F(MergeActivityRules, ALayoutHasRoomAndGivesNothingAway) {
  for (const Ref<MergeActivity>& activity : activities.GetMergeActivities()) {
    for (const Ref<GameFieldSettings>& layout : LayoutsOf(activity)) {
      SCOPED_TRACE(layout->AssetName());
      std::set<board::Coordinates> taken;
      for (const CellSettings& cell : layout->GetItemSettings()) {
        const board::Coordinates at = cell.GetCoordinates();
        // Coordinates count from zero, so the width and height are themselves outside. The insert
        // comes last and fails on a cell listed twice.
        EXPECT_TRUE(at.x < layout->GetWidthField() && at.y < layout->GetHeightField() && taken.insert(at).second);
        const Ref<ItemSettings> item = cell.GetItemSettings();
        // A gate is exempt from the rules below, but its cell has already been counted as taken.
        if (item->GetTypeItem() == TypeItem::MergeActivityTransition) continue;
        // These work by the main board wherever they lie.
        EXPECT_THAT(item->GetTypeItem(),
                    testing::Not(testing::AnyOf(TypeItem::Chest, TypeItem::Box, TypeItem::Locker, TypeItem::Factory)))
            << item->GetItemName();
        EXPECT_FALSE(item.Is<board::ChipSettings>() && item.As<board::ChipSettings>()->GetItemToTransition())
            << item->GetItemName();
        // A free item would count as created; a web on a last item would never come off.
        EXPECT_TRUE(cell.GetLockedWeb());
        EXPECT_FALSE(merge::MergeController::Instance().IsMaxMergeLevel(cell.GetItemSettings()));
      }
      // At least six cells stay free to merge in: a board of 5 by 6 may start with 24 filled at
      // most.
      EXPECT_GE(layout->GetWidthField() * layout->GetHeightField() - std::ssize(taken), 6);
    }
  }
}

TEST_F(MergeActivityRules, EachStageButTheLastEndsAtAGateThatCannotBeSkipped) {
  const std::vector<Ref<GameFieldSettings>> layouts = LayoutsOf(activities.MinstrelFestival());
  int stage = 1;
  for (const Ref<ChainData>& chain : activities.MinstrelFestival().GetMergeActivitiesSettings()->GetChains()) {
    EXPECT_EQ(chain->availableAfterStage, stage);
    if (!chain->isTransition) continue;
    int gates = 0;
    // The layout of the present stage is read before the stage moves on, once per transition
    // chain: stage 1 reads index 0 and becomes 2.
    for (const CellSettings& cell : layouts.at(stage++ - 1)->GetItemSettings()) {
      gates += cell.GetItemSettings()->GetTypeItem() == TypeItem::MergeActivityTransition;
      EXPECT_LT(LevelOf(cell.GetItemSettings()), LevelOf(chain->targetItem));
    }
    EXPECT_EQ(gates, 1);
  }
  EXPECT_EQ(stage, MinstrelFestival::GetMaxStage());
}

// A late player, whose orders are the dearest, spends 400 energy a day.
TEST_F(MergeActivityRules, AWeekOfPlayMakesTheLastTargetAndTwoDaysDoNot) {
  constexpr double kEnergyPerDay = 400;
  constexpr double kOrdersPerDay = 8;
  // Indexed by an order's difficulty, 0 to 3; the shares add up to 1.
  constexpr double kShareOfOrders[] = {0.25, 0.35, 0.25, 0.15};

  for (const Ref<MergeActivity>& activity : activities.GetMergeActivities()) {
    const MergeActivitiesSettings& settings = *activity->GetMergeActivitiesSettings();
    const std::string bonusGroup = fmt::format("01_{}_bonus", activity->GetVariant().key);
    const auto hub = merge::MergeController::Instance()
                         .GetItemSettings(bonusGroup, fmt::format("05_{}_bonus_01", activity->GetVariant().key))
                         .As<board::CreationHubSettings>();
    double hubYield = 0;
    double hubWeights = 0;
    for (const board::SpawnedItem& row : hub->SpawnedItems()) {
      // Weights needn't add up to 1, as the sum is divided by hubWeights later. That gives the
      // mean worth of a draw, times all the draws that one hub holds.
      hubYield += row.Probability * WorthOf(row.ItemSettings) * hub->GetHealth() * hub->GetStackSize();
      hubWeights += row.Probability;
    }
    const auto worth = [&](Ref<ItemSettings> item) {
      // A bonus item is worth its part of a hub. If a level 5 hub yields 30, a first bonus item is
      // worth 30 / 16 = 1.875, and one of level 3 four times that, 7.5.
      return WorthOf(item) * (item->GetGroupName() == bonusGroup ? hubYield / hubWeights / WorthOf(hub) : 1);
    };

    double perDay = 0;
    for (const MergeActivities::ItemSettings& row : settings.GetItems()) {
      perDay += kOrdersPerDay * kShareOfOrders[row.taskDifficulty] * row.count * worth(row.itemSettings);
    }
    double drawn = 0;
    double weights = 0;
    for (const AdditionalRewardItem& row : settings.GetAdditionalReward().additionalRewardItems) {
      drawn += row.probability * worth(row.rewardItemSettings->GetItemSettings());
      weights += row.probability;
    }
    // Energy spent divided by the price of a draw gives draws per day, each worth the weighted
    // mean: at a price of 50, 400 energy buys 8 draws.
    perDay += kEnergyPerDay / settings.GetAdditionalReward().needToSpendEnergy * drawn / weights;

    double inAll = 0;
    for (const Ref<GameFieldSettings>& layout : LayoutsOf(activity)) {
      for (const CellSettings& cell : layout->GetItemSettings()) {
        inAll += worth(cell.GetItemSettings());
      }
    }
    const double needed = WorthOf(settings.GetChains().back()->targetItem);
    // The two bounds hold the pace from both sides. With a target of level 10, worth 512, and 100
    // already on the boards, a day must bring at least about 59 and less than 206.
    EXPECT_GE(inAll + 7 * perDay, needed) << activity->GetVariant().name;
    EXPECT_LT(inAll + 2 * perDay, needed) << activity->GetVariant().name;
  }
}

}  // namespace
}  // namespace game::events
