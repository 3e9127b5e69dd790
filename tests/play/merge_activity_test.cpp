/*
 * Plays the merge activities, events with a board, a box and rewards of their own, from their
 * start to the payout. The fixture launches the game with one activity prepared, opens its dialog
 * from the strip and hands out a board bound to the field in that dialog; a test that closes and
 * reopens the dialog takes a fresh one. Items wait in the activity's box as serialized records and
 * lie on its field as objects, and the tests follow them between the two, to the main board's box
 * and through restarts.
 */
#include "game/board/cell.h"
#include "game/board/generators/spawner.h"
#include "game/events/merge_activities/box_item.h"
#include "game/events/merge_activities/event_game_field.h"
#include "game/events/merge_activities/merge_activity_dialog.h"
#include "game/events/merge_activities/tornado_effect.h"
#include "game/events/strip/merge_activities_controller.h"
#include "game/events/strip/merge_activity_item.h"
#include "game/merge/merge_controller.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/support/board.h"
#include "game/support/game_test.h"
#include "game/support/main_board_test.h"
#include "game/support/merge_activities.h"
#include "game/support/tutorial.h"
#include "game/tutorial/steps.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::events {
namespace {

using support::ItemNamed;
using support::MergeActivities;
using ui::TypeDialog;

class MergeActivityPlay : public support::GameTest {
 protected:
  // The default of 604800 seconds is seven days, long enough that the activity does not end during
  // a test; the payout test passes a short time instead.
  void Launch(const std::string& field, double secondsLeft = 604800) {
    support::Prepare(game, {.level = support::kMergeActivityLevel});
    support::PrepareMergeActivity(game, field, secondsLeft);
    game.Launch(3);
    support::Board::Open(game);
  }

  static Ref<MergeActivity> Activity() { return MergeActivities().GetActiveMergeActivity(); }
  static bool IsOpen(TypeDialog type) { return Dialogs().IsHaveDialog(type); }

  // Being open is not enough, since a dialog may still be sliding in. IsOpen is asked first
  // because the dialog found by type is used at once.
  void WaitShown(TypeDialog type) {
    game.WaitUntil(
        [&] { return IsOpen(type) && Dialogs().SearchDialogByType(type)->StateDialog() == ui::StateDialog::Shown; });
    game.Wait(0.5);
  }

  // Takes the dialog type from the active activity, so the same helper serves each of them. The
  // dialog must already be opening, as this only waits for it.
  support::Board CurrentBoard() {
    const TypeDialog type = Activity()->GetVariant().dialog;
    WaitShown(type);
    return {game, Dialogs().SearchDialogByType(type).As<MergeActivityDialog>()->EventGameField()};
  }

  support::Board Open() {
    game.Tap(Strip().MergeActivitiesController()->GetCurrentMergeActivityItem());
    return CurrentBoard();
  }

  void TapBox() {
    game.Tap(game.Find<BoxItem>());
    game.Wait(1.2);
  }

  // False when the board has no pair.
  bool MergeAPair(const support::Board& board) {
    // Drags the first item of the first pair onto the second, so the result lies in the second
    // one's cell.
    const std::vector<board::Items> pairs = board->GetItemsAvailableForMerge(true, true);
    if (pairs.empty()) return false;
    board.Drag(pairs[0][0]->GetCell()->GetCoordinates(), pairs[0][1]->GetCell()->GetCoordinates());
    game.Wait(0.7);
    return true;
  }

  // Empties the field only; the records in the box stay, so a tap on the box can still bring them
  // out.
  static void Clear(const support::Board& board) {
    for (const Ref<board::Item>& item : board->GetAllItems()) board->RemoveItem(item, false);
  }

  static void AddToBox(const std::string& name) { Activity()->AddItemDataInBoxItems(ItemNamed(name)->Serialize()); }

  // The box holds serialized records, so each is resolved to its item settings before it is
  // compared with the named item.
  static int CountInBox(const std::string& name) {
    return static_cast<int>(std::ranges::count_if(Activity()->boxItems, [&](const std::string& record) {
      return merge::MergeController::Instance().FindItemSettings(record) == ItemNamed(name);
    }));
  }
};

TEST_F(MergeActivityPlay, StartsAfterTenMergesPaysASlotAndKeepsItsBoard) {
  // No activity is prepared here, unlike in Launch, so the fair has to begin by itself.
  support::Prepare(game, {.level = support::kMergeActivityLevel});
  game.PatchSaved("profile", R"({"delayBetweenShortActivities": 9e6, "delayBetweenLongActivities": 9e6})");
  game.Launch(3);
  const support::Board main = support::Board::Open(game);
  for (int i = 0; i < 10; ++i) {
    // Empty cells are asked for anew in each round, and the result is removed at its end, so no
    // round depends on what an earlier one left behind.
    const board::Cells cells = main->GetEmptyCells();
    const board::Coordinates a = cells.at(0)->GetCoordinates(), b = cells.at(1)->GetCoordinates();
    main.Put({"01_tools_01", a.x, a.y});
    main.Put({"01_tools_01", b.x, b.y});
    main.Settle();
    main.Drag(a, b);
    main.Settle();
    // This holds after the tenth merge too: the dialog comes up only during the wait below the
    // loop.
    EXPECT_FALSE(IsOpen(TypeDialog::CraftsFairInfo));
    main->RemoveItem(main.ItemAt(b), false);
  }
  WaitShown(TypeDialog::CraftsFairInfo);
  game.Tap("ContinueButton");
  const support::Board board = CurrentBoard();
  EXPECT_EQ(game.TextOf("BoxCount"), "3");

  const std::string panel = "02_crafts_fair_main_01_slot/Bubble";
  const int energy = Player().countEnergy;
  // The slot's item has not been made yet, so this tap must explain itself and pay nothing.
  game.Tap(panel);
  game.Wait(0.5);
  EXPECT_TRUE(game.ShowsText("Make this item first!"));

  // The box showed 3, so three taps empty it and it hides. They also bring out the pair whose
  // merge fills the slot.
  for (int i = 0; i < 3; ++i) TapBox();
  EXPECT_FALSE(game.Find<BoxItem>()->IsShown());
  ASSERT_TRUE(MergeAPair(board));
  game.Tap(panel);
  // The second tap comes at once and must not pay again: the energy rises by 10, not 20.
  game.Tap(panel);
  game.Wait(2);
  EXPECT_EQ(Player().countEnergy, energy + 10);
  EXPECT_FALSE(game.IsVisible(panel));
  EXPECT_EQ(board.Faults(), "");

  const std::vector<std::string> items = board->SerializeItems();
  game.Tap("PlayButton");
  game.Wait(1);
  EXPECT_FALSE(IsOpen(TypeDialog::CraftsFair));
  EXPECT_EQ(game.TextOf("EnergyPanel/Count"), std::to_string(energy + 10) + "/100");
  game.Relaunch(3);
  support::Board::Open(game);
  EXPECT_EQ(Open()->SerializeItems(), items);
  EXPECT_FALSE(game.IsVisible(panel));
}

TEST_F(MergeActivityPlay, ItemsThatFlyIntoTheBoxArriveOnceAndComeOutAsThemselves) {
  Launch("craftsFair");
  const support::Board board = Open();
  for (const char* name : {"03_crafts_fair_main_01", "01_crafts_fair_bonus_01"}) {
    // The board is saved while the item is in flight, and the second is sent 0.2 s after the
    // first. Neither may be lost or entered twice, so the count ends at 2.
    board->SendItemToBox(ItemNamed(name)->GetSerializeData(), board->GetCell({3, 3}));
    board->Save();
    game.Wait(0.2);
  }
  game.Wait(2);
  EXPECT_EQ(game.TextOf("BoxCount"), "2");

  // The items come out in the order they went in, and the field is cleared first so that there is
  // a cell for each.
  Clear(board);
  TapBox();
  EXPECT_EQ(board.Count("03_crafts_fair_main_01"), 1);
  // On a full board the tap must leave the item in the box; it comes out once there is room again.
  board.Fill("10_crafts_fair_main_01");
  TapBox();
  EXPECT_EQ(Activity()->GetCountItemsInBoxItems(), 1);
  Clear(board);
  TapBox();
  EXPECT_EQ(board.Count("01_crafts_fair_bonus_01"), 1);
}

TEST_F(MergeActivityPlay, AnAdvertisedRewardIsPaidOnlyForAWatchedAdvertisement) {
  Launch("summerHarvest");
  support::CreateTargets(*Activity(), 2);
  Open();
  const std::string panel = "04_summer_harvest_main_01_slot/Bubble";
  // The usual answer is kept so that the same button can be tried again with the advertisement
  // watched.
  const auto answer = game.Platform().prompter.answer;
  game.Platform().prompter.answer = decltype(answer)::Decline;
  game.Tap(panel);
  game.Wait(5);
  EXPECT_FALSE(Activity()->CheckContainsInGivenChain(2));

  game.Platform().prompter.answer = answer;
  game.Tap(panel);
  game.Wait(5);
  // The reward goes to the box of the main board, not to that of the activity.
  EXPECT_EQ(Strip().BoxController()->GetCountItems(ItemNamed("03_energy_01")), 1);
}

TEST_F(MergeActivityPlay, AStuckBoardHasItsNearestPairMerged) {
  Launch("craftsFair");
  const support::Board stuck = Open();
  Clear(stuck);
  // No two items here can merge. The levels are 1, 4 and 6, so the closest two are 4 and 6, two
  // apart, while 1 and 4 are three apart.
  stuck.Put({"01_crafts_fair_main_01", 0, 0});
  stuck.Put({"04_crafts_fair_main_01", 1, 0});
  stuck.Put({"06_crafts_fair_main_01", 2, 0});
  stuck.Fill("10_crafts_fair_main_01");
  // The offer to merge comes when a stuck board is opened, so the dialog is closed and opened
  // again.
  game.Tap("CraftsFair/CloseButton");
  game.Wait(2);

  const support::Board board = Open();
  WaitShown(TypeDialog::MergeActivitiesNotMerge);
  game.Tap("MergeButton");
  game.Wait(4);
  // The 4 is used up and the 6 becomes a 7 in its own cell; the 1 is left alone.
  EXPECT_EQ(board.NameAt({0, 0}), "01_crafts_fair_main_01");
  EXPECT_EQ(board.NameAt({2, 0}), "07_crafts_fair_main_01");
  EXPECT_EQ(board.Count("04_crafts_fair_main_01"), 0);
}

TEST_F(MergeActivityPlay, TheRulesTheAlbumAndTheTreasuryAllLeadBack) {
  Launch("minstrelFestival");
  Open();
  game.Tap("Header/AboutButton");
  WaitShown(TypeDialog::MinstrelFestivalAbout);
  game.Tap(Vec2{0, 0});
  game.Wait(1);
  EXPECT_FALSE(IsOpen(TypeDialog::MinstrelFestivalAbout));

  // Both dialogs take the place of the activity's dialog instead of lying over it, so closing them
  // has to bring it back. The close button is found by the name of the dialog type.
  for (const auto& [button, type] : {std::pair{"Others/StickersButton", TypeDialog::MinstrelFestivalStickers},
                                     std::pair{"Others/TreasuryButton", TypeDialog::Treasury}}) {
    game.Tap(button);
    WaitShown(type);
    EXPECT_FALSE(IsOpen(TypeDialog::MinstrelFestival));
    game.Tap(EnumName(type) + "/CloseButton");
    WaitShown(TypeDialog::MinstrelFestival);
  }
}

TEST_F(MergeActivityPlay, TheLastLookEndsInOnePayout) {
  Launch("summerHarvest", 600);
  const Ref<MergeActivity> harvest = Activity();
  support::CreateTargets(*harvest, 2);
  for (int i = 0; i < 3; ++i) AddToBox("01_scissors");
  // One second more than the 600 that were left, so the time has surely run out.
  game.PassTime(601);
  WaitShown(TypeDialog::SummerHarvest);
  EXPECT_TRUE(game.ShowsText("Time is up!"));
  game.Tap("SummerHarvest/CloseButton");
  WaitShown(TypeDialog::SummerHarvestReward);
  EXPECT_THAT(game.TextOf("Well"), testing::HasSubstr("x3"));

  const int crystals = Player().countCrystals;
  game.Tap("SummerHarvestReward/TakeButton");
  // The payment is booked by the tap itself, before any wait. The second tap and the five seconds
  // after it must then change nothing.
  const int paid = Player().countCrystals - crystals;
  game.Tap("SummerHarvestReward/TakeButton");
  game.Wait(5);
  EXPECT_GE(paid, 2);
  EXPECT_EQ(Player().countCrystals, crystals + paid);
  // The three scissors left in the activity's box are not lost with it: they move to the main
  // board's box.
  EXPECT_EQ(Strip().BoxController()->GetCountItems(ItemNamed("01_scissors")), 3);
  EXPECT_FALSE(harvest->IsActive());
  EXPECT_FALSE(Dialogs().IsAnyDialogOpen());
  EXPECT_FALSE(game.Find<MergeActivityItem>());
}

using MergeActivityEnergy = support::MainBoardTest;

TEST_F(MergeActivityEnergy, EnergySpentOnTheMainBoardFillsTheBox) {
  Start({.level = support::kMergeActivityLevel, .energy = 100});
  MergeActivity& fair = MergeActivities().CraftsFair();
  // Starts the fair directly; the taps that follow dismiss its introduction and its dialog, so
  // that the main board can be played.
  fair.Generate();
  game.WaitFor("ContinueButton");
  game.Wait(1);
  game.Tap("ContinueButton");
  game.WaitFor("CraftsFair/CloseButton");
  game.Wait(1);
  game.Tap("CraftsFair/CloseButton");
  game.Wait(1);
  // The fair's box is not empty at the start, so the gift is measured as one more than this.
  const int waiting = fair.GetCountItemsInBoxItems();

  const int price = fair.GetMergeActivitiesSettings()->GetAdditionalReward().needToSpendEnergy;
  int spent = 0;
  // Each pump is used four times, and the loop ends at the first total above the price. With a
  // price of 10, three pumps spend 12: one gift is given and 2 count towards the next.
  for (int x = 0; spent <= price; ++x) {
    Put<board::Spawner>({"pump", x, 0});
    Use({x, 0}, 4);
    spent += 4;
  }
  game.Wait(1);
  EXPECT_EQ(Player().GetCountEnergy(), 100 - spent);
  EXPECT_EQ(fair.GetCountItemsInBoxItems(), waiting + 1);
  EXPECT_EQ(fair.decrementCountEnergy, spent - price);
  EXPECT_THAT(game.TextOf("CraftsFairItem"), testing::EndsWith(" " + std::to_string(waiting + 1)));
}

class FestivalStage : public MergeActivityPlay {
 protected:
  static MinstrelFestival& Festival() { return MergeActivities().MinstrelFestival(); }

  // Call it while the old dialog is still there, since its disappearance marks the change. At that
  // moment exactly one new dialog exists and the tornado still covers it; two seconds later the
  // tornado must be gone and the second stage, six columns wide, in place.
  void WaitForTheNextBoard() {
    const Ref<MergeActivityDialog> old = game.Find<MergeActivityDialog>();
    game.WaitUntil([&] { return !old; });
    EXPECT_EQ(game.FindAll<MergeActivityDialog>().size(), 1u);
    EXPECT_TRUE(game.Find<TornadoEffect>());
    game.Wait(2);
    EXPECT_FALSE(game.Find<TornadoEffect>());
    EXPECT_EQ(game.TextOf("Stage"), "2/3");
    EXPECT_EQ(CurrentBoard()->GetWidthField(), 6);
  }
};

TEST_F(FestivalStage, TheKeyAndTheTornadoCarryTheItemsToTheNextBoard) {
  Launch("minstrelFestival");
  AddToBox("01_minstrel_festival_main_01");
  const support::Board board = Open();
  const board::Cells cells = board->GetEmptyCells();
  const board::Coordinates a = cells.at(0)->GetCoordinates(), b = cells.at(1)->GetCoordinates();
  board.Put({"04_minstrel_festival_main_01", a.x, a.y});
  board.Put({"04_minstrel_festival_main_01", b.x, b.y});
  board.Settle();
  board.Drag(a, b);

  game.Wait(1);
  // The items already count as being in the box while the old board can still be seen, so a game
  // closed now would not lose them.
  const int carried = Festival().GetCountItemsInBoxItems();
  // While the items are swept up, the close button, the box and a drag must all do nothing. The
  // merged item therefore still lies in its cell, and the count taken above still holds on the
  // next board.
  game.Tap("MinstrelFestival/CloseButton");
  game.Tap(game.Find<BoxItem>());
  board.Drag(b, a);
  EXPECT_EQ(board.NameAt(b), "05_minstrel_festival_main_01");
  // All but the portal, and with the one that was in the box.
  EXPECT_EQ(carried, std::ssize(board->GetItems(false, true)));
  WaitForTheNextBoard();
  EXPECT_EQ(Festival().GetCountItemsInBoxItems(), carried);
  EXPECT_EQ(CountInBox("05_minstrel_festival_main_01"), 1);

  const std::vector<std::string> items = CurrentBoard()->SerializeItems();
  // The game is killed, not relaunched, so whatever is read back must have been saved already.
  game.Kill();
  game.Launch(3);
  support::Board::Open(game);
  EXPECT_EQ(Open()->SerializeItems(), items);
  EXPECT_EQ(Festival().GetCountItemsInBoxItems(), carried);
}

TEST_F(FestivalStage, GoesOnWithNoPortalAndNothingToSweep) {
  Launch("minstrelFestival");
  // Clearing the field also takes the portal away. Reaching the targets must still lead to the
  // next board, with one reported error and no items to carry over.
  Clear(Open());
  support::CreateTargets(Festival(), 3);
  WaitForTheNextBoard();
  EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("not found transitionItems")));
}

TEST_F(MergeActivityPlay, TheHandTeachesTheHarvest) {
  Launch("summerHarvest");
  for (const std::string_view step :
       {tutorial::Step::kHarvestBox, tutorial::Step::kHarvestMerge, tutorial::Step::kHarvestBonus}) {
    // With its flag cleared a step counts as not done, so the hand may show it again.
    Player().ClearFlag(fmt::format("tutorial_step_{}", step));
  }
  // The first step points at the box, so the box needs something to bring out.
  AddToBox("01_summer_harvest_main_01");
  const support::Board board = Open();
  EXPECT_EQ(support::FollowHand(game), "box_items_summer_harvest");
  game.Wait(1);
  EXPECT_EQ(support::FollowHand(game), "merge_summer_harvest");
  game.Wait(1);
  EXPECT_TRUE(Activity()->CheckContainsCreatedItem(ItemNamed("02_summer_harvest_main_01")->GetHash()));

  const board::Coordinates cell = board->GetEmptyCells().at(0)->GetCoordinates();
  // The last step waits for a bonus item to lie on the field, so it appears only after this.
  board.Put({"05_summer_harvest_bonus_01", cell.x, cell.y});
  EXPECT_EQ(support::FollowHand(game), "summer_harvest_bonus");
}

TEST_F(MergeActivityPlay, TheHandSendsTheFirstCasketToTheMainBoardAndNoOther) {
  Launch("summerHarvest");
  Player().ClearFlag(fmt::format("tutorial_step_{}", tutorial::Step::kTransitionCasket));
  // The casket is put down and the dialog reopened, so that the opening finds it already lying
  // there. Returns the board of the new dialog.
  const auto reopenWithACasket = [&] {
    const support::Board board = Open();
    const board::Coordinates cell = board->GetEmptyCells().at(0)->GetCoordinates();
    board.Put({"01_casket", cell.x, cell.y});
    game.Tap("SummerHarvest/CloseButton");
    game.Wait(2);
    return Open();
  };

  const support::Board board = reopenWithACasket();
  const std::optional<support::Gesture> gesture = support::WatchHand(game);
  ASSERT_TRUE(gesture);
  EXPECT_EQ(gesture->step, "transition_casket_to_main_game_field");
  // A double tap where the hand points sends the casket to the main board's box.
  game.DoubleTap(gesture->from);
  game.Wait(2);
  EXPECT_EQ(board.Count("01_casket"), 0);
  EXPECT_EQ(Strip().BoxController()->GetCountItems(ItemNamed("01_casket")), 1);
  EXPECT_FALSE(IsOpen(TypeDialog::Tutorial));

  game.Relaunch(3);
  support::Board::Open(game);
  // The step has been done and saved, so after a restart a second casket stays on the field and no
  // tutorial opens.
  EXPECT_EQ(reopenWithACasket().Count("01_casket"), 1);
  game.Wait(6);
  EXPECT_FALSE(IsOpen(TypeDialog::Tutorial));
}

}  // namespace
}  // namespace game::events
