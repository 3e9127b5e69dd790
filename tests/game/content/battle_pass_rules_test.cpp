#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

#include "game/board/settings/event_item_settings.h"
#include "game/board/settings/item_settings.h"
#include "game/events/battle_pass/battle_pass_activities_controller.h"
#include "game/events/battle_pass/battle_pass_settings.h"
#include "game/merge/merge_controller.h"
#include "game/merge/merge_settings.h"
#include "support/engine_test.h"

// What the seasons' ladders must be for the page, the end offer and the golden main reward to work.
namespace game::events {
namespace {

using profile::TypeReward;

// A pass knows its board items by these names, and its tutorial by their group.
constexpr int kBoardItemLevels = 5;

// The end of a season offers the golden pass only from this level on.
constexpr int kClosingOfferChainId = 5;

class BattlePassRules : public support::EngineTest {
 protected:
  BattlePassActivitiesController passes;
};

TEST_F(BattlePassRules, EveryLadderStartsOpenEndsInOneMainLevelAndRepeatsItsGoldenPrize) {
  for (const Ref<BattlePass>& pass : passes.GetBattlePasses()) {
    SCOPED_TRACE(EnumName(pass->GetTypeEvent()));
    const BattlePassSettings& settings = *pass->GetBattlePassSettings();
    const auto& chains = settings.GetChains();
    ASSERT_GT(std::ssize(chains), kClosingOfferChainId + 1);
    // The page shows the level after the one in progress as reached otherwise.
    EXPECT_EQ(chains.front()->GetNeedPoints(), 0);
    for (size_t id = 0; id + 1 < chains.size(); ++id) EXPECT_FALSE(chains[id]->IsMainChain()) << id;
    EXPECT_TRUE(chains.back()->IsMainChain());
    // Points past the main level's own need would hide its first rewards.
    EXPECT_EQ(chains.back()->GetNeedPoints(), 0);
    // The step of the repeating golden prize.
    EXPECT_GT(chains[chains.size() - 2]->GetNeedPoints(), 0);
    EXPECT_GT(settings.GetNeedCountEnergyForItem(), 0);
    EXPECT_EQ(pass->HasBoardItems(), static_cast<bool>(settings.GetItemSettingsForGameField()));
    if (pass->HasBoardItems()) {
      EXPECT_EQ(pass->GetCountFxByItemName(settings.GetItemSettingsForGameField()->GetItemName()), 1);
    }
  }
}

// Every season has its group in the catalogue, also those that never drop an item on the board: the catalogue, the item
// info and the editors list it, and the names are the ones that the pass counts its flying icons by.
TEST_F(BattlePassRules, EverySeasonHasItsFiveBoardItemsInTheCatalogue) {
  for (const Ref<BattlePass>& pass : passes.GetBattlePasses()) {
    SCOPED_TRACE(EnumName(pass->GetTypeEvent()));
    const std::string groupName = pass->GetItemGroupNameInGameFieldForTutorial();
    const auto& groups = merge::MergeController::Instance().GetAllMergeSettings();
    const auto group = std::ranges::find(groups, groupName, &merge::MergeSettings::GetGroupName);
    ASSERT_NE(group, groups.end()) << groupName;
    EXPECT_FALSE((*group)->GetAvailableForCasket());
    EXPECT_FALSE((*group)->GetAvailableForStickers());

    const auto& items = (*group)->GetAllItemSettings();
    ASSERT_EQ(std::ssize(items), kBoardItemLevels);
    EXPECT_EQ(items.back()->GetItemName(), pass->GetItemNameInGameFieldForTutorial());
    int worth = 0;
    for (int level = 1; level <= kBoardItemLevels; ++level) {
      const auto item = items[level - 1].As<board::BattlepassFieldItemSettings>();
      ASSERT_TRUE(item) << level;
      EXPECT_EQ(pass->GetCountFxByItemName(item->GetItemName()), level);
      EXPECT_GT(item->GetCountPoints(), std::exchange(worth, item->GetCountPoints()));
    }
  }
}

TEST_F(BattlePassRules, EveryRewardIsOneThatThePassCanPayAsShown) {
  for (const Ref<BattlePass>& pass : passes.GetBattlePasses()) {
    SCOPED_TRACE(EnumName(pass->GetTypeEvent()));
    for (const Ref<BattlePassChainSettings>& chain : pass->GetBattlePassSettings()->GetChains()) {
      for (const bool isFree : {true, false}) {
        EXPECT_FALSE(chain->GetRewards(isFree).empty());
        for (const BattlePassChainRewardsSettings& entry : chain->GetRewards(isFree)) {
          // One item is paid whatever the count, so the page must not promise more.
          for (const auto& item : entry.GetRewardItemSettings()) {
            EXPECT_TRUE(item->GetItemSettings() && item->GetCount() == 1);
          }
          for (const auto& amount : entry.GetRewardsSimpleSettings()) {
            EXPECT_THAT(amount->GetTypeReward(),
                        testing::AnyOf(TypeReward::Crystals, TypeReward::Energy, TypeReward::Star));
            EXPECT_GT(amount->GetCount(), 0);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace game::events
