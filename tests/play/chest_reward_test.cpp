/*
 * Checks the dialog that opens a box and shows its rewards, for location gifts, academy prizes,
 * the castle journey and the archers. A dialog is created, given its content by one of the Init
 * methods and then shown. Collect waits out the opening, taps and expects the dialog to be gone.
 */
#include "engine/assets/assets.h"
#include "game/castle/locations/locations_controller.h"
#include "game/hud/rewards/box_item.h"
#include "game/hud/rewards/chest_reward_dialog.h"
#include "game/hud/rewards/reward_item.h"
#include "game/profile/rewards/rewards.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/support/game_test.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::hud {
namespace {

using ChestReward::RewardItem;

class ChestRewards : public support::GameTest {
 protected:
  static Ref<ChestRewardDialog> Create() {
    return Dialogs().CreateDialog(ui::TypeDialog::ChestReward).As<ChestRewardDialog>();
  }

  void Collect() {
    // A tap before the rewards are out does nothing, so the opening has to finish first.
    game.Wait(4);
    game.Tap("TapToGet");
    game.WaitUntil([&] { return !game.Find<ChestRewardDialog>(); }, 3);
  }
};

TEST_F(ChestRewards, ALocationGiftLeavesTheBarAndCannotBeSkipped) {
  Start();
  const Ref<profile::Rewards> gift = Locations().GetRewards().at(1);
  // Taken before the dialog opens, because the gift then leaves the bar and the box has to start
  // from this place.
  const Vec2 giftPlace = game.Get("Gifts")->Child(2).WorldPosition();
  Player().SaveRewardsForBuild(1, 1);
  // The profile is paid before the dialog opens. The panel still reads 0 beneath it and shows 5
  // after the rewards are collected.
  Player().IncrementCountCrystals(5, false);
  App().MainScene()->OpenLocationMediumRewardDialog(1, {gift}, 0);

  game.WaitUntil([&] { return static_cast<bool>(game.Find<ChestReward::BoxItem>()); });
  EXPECT_EQ(game.Find<ChestReward::BoxItem>()->Node().WorldPosition(), giftPlace);
  for (int i = 0; i < 4; ++i) {
    game.Tap(kZero);
    game.Wait(0.4);
  }
  EXPECT_FALSE(game.Find<ChestRewardDialog>()->WillBeHide());
  EXPECT_FALSE(game.Get("Gifts")->Child(2).FindChild("Root")->LocalScale().x > 0);
  EXPECT_FALSE(game.IsVisible("PlayButton"));
  EXPECT_EQ(game.TextOf("CrystalsPanel"), "0");

  Collect();
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("CrystalsPanel"), "5");
  EXPECT_EQ(Player().GetCountCrystals(), 5);
  EXPECT_TRUE(game.IsVisible("PlayButton"));
}

TEST_F(ChestRewards, LikeRewardsShareOneView) {
  Start();
  // 25 energy and a chest of energy; 5 crystals and a plain chest.
  const std::vector<Ref<profile::Rewards>> gifts = Locations().GetRewards();
  const Ref<ChestRewardDialog> dialog = Create();
  dialog->InitAcademyFinalReward({gifts.at(0), gifts.at(1), gifts.at(0)}, 3);
  dialog->Show(0);
  game.Wait(4);
  // The three gifts hold 25 + 25 energy, two energy chests, 5 crystals and one plain chest, which
  // makes four views. The text has three numbers because a single chest is shown without one.
  EXPECT_EQ(game.FindAll<RewardItem>().size(), 4U);
  EXPECT_EQ(game.TextOf("ChestReward/Rewards"), "50 2 5");
  Collect();
}

TEST_F(ChestRewards, AnEmptyBoxCanStillBeClosed) {
  Start();
  const Ref<ChestRewardDialog> dialog = Create();
  dialog->InitCastleJourneyReward({}, nullptr, false);
  dialog->Show(0);
  Collect();
}

TEST_F(ChestRewards, TheArchersOwnBoxGoesAwayWithTheDialog) {
  Start();
  // This box is made outside the dialog and at half size. The dialog takes it over instead of
  // making a second one, brings it to full size and destroys it on closing.
  const auto box =
      Assets::Instantiate<ChestReward::BoxItem>("Dialogs/ChestReward/Boxs/RewardBox", App().MainScene()->Node());
  box->SetScale(kOne / 2);
  const Ref<ChestRewardDialog> dialog = Create();
  dialog->InitArcherTournamentReward(Locations().GetRewards().at(0)->rewards, box);
  dialog->Show(0);
  game.Wait(4);
  EXPECT_THAT(game.FindAll<ChestReward::BoxItem>(), testing::ElementsAre(box));
  EXPECT_EQ(box->Node().LocalScale(), kOne);
  EXPECT_EQ(game.TextOf("ChestReward/Rewards"), "25");
  Collect();
  EXPECT_FALSE(box);
}

}  // namespace
}  // namespace game::hud
