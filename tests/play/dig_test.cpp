/*
 * Plays the dig event from the notice that starts it to its win or the end of its time. Every test
 * calls Begin, which prepares a save, brings the event up and waits for the first board. From
 * there the tests press shields through Field, which is the view, and compare what is shown with
 * TheDig, which holds the moves, the boards and the pieces under the shields. Pieces are uncovered
 * cell by cell, the last one pays the board's gift, and moves come from orders, a purchase or the
 * test itself.
 */
#include <cmath>
#include <map>
#include <regex>

#include "engine/ui/image.h"
#include "game/board/cell.h"
#include "game/board/items/armor_locker.h"
#include "game/events/activities_controller.h"
#include "game/events/strip/armor_activities_controller.h"
#include "game/hud/rewards/reward_item.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/orders/views/task_item.h"
#include "game/profile/main_game_field.h"
#include "game/profile/rewards/reward_settings.h"
#include "game/profile/rewards/rewards.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/text/text_manager.h"
#include "game/side_events/dig/armor_activities_controller.h"
#include "game/side_events/dig/armor_dialog.h"
#include "game/side_events/dig/armor_game_field.h"
#include "game/side_events/dig/armor_item.h"
#include "game/side_events/dig/armor_items_container.h"
#include "game/store/offers/offers.h"
#include "game/support/board.h"
#include "game/support/castle.h"
#include "game/support/game_test.h"
#include "game/support/orders.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::side_events {
namespace {

using support::Board;
using ui::TypeDialog;

class DigPlay : public support::GameTest {
 protected:
  // Looked up at every call, so that no test holds on to the dig of an earlier launch.
  static Dig& TheDig() { return ArmorActivitiesController::Instance()->Dig(); }
  static bool IsOpen(TypeDialog type) { return Dialogs().IsHaveDialog(type); }
  static size_t CountInBox() { return Strip().BoxController()->GetAllItemsSettings().size(); }

  // The scheduler starts the dig, and its notice leads to the first board.
  void Begin() {
    // The tool on the board is just what the prince wants, so his order can be handed in at once.
    // The general asks for another.
    support::Prepare(game, {.level = 218, .board = {{{"02_tools_01", 0, 0}}}});
    support::PrepareOrders(game, {{"prince", {"02_tools_01"}}, {"general", {"06_tools_01"}}});
    game.Launch();
    Board::Open(game);
    for (int i = 0; i < 10; ++i) Player().GetMainGameField().IncrementCountMergeActions();
    AcceptNotice(804);
    WaitForBoard();
  }

  void WaitUntilShown(TypeDialog type) {
    game.WaitUntil([type] {
      const Ref<ui::Dialog> dialog = Dialogs().SearchDialogByType(type);
      return dialog && dialog->StateDialog() == ui::StateDialog::Shown;
    });
  }

  // DigInfo serves as the notice at the start (804), after the last board (564) and when time is
  // up (676), so the text is checked to tell which one came.
  void AcceptNotice(int textId) {
    WaitUntilShown(TypeDialog::DigInfo);
    game.Wait(1);
    EXPECT_TRUE(game.ShowsText(shell::GetText(textId)));
    game.Tap("DigInfo/ContinueButton");
  }

  void WaitForBoard() {
    WaitUntilShown(TypeDialog::Dig);
    game.Wait(1.2);
  }

  void OpenFromStrip() {
    game.Tap(Strip().ArmorActivitiesController()->DigItem()->GetDummyToItem());
    WaitForBoard();
  }

  void Leave(const char* button) {
    game.Tap(button);
    game.Wait(1);
    EXPECT_FALSE(IsOpen(TypeDialog::Dig));
  }

  // Made anew for each use, since the field in the scene is another one after a relaunch.
  Board Field() { return {game, game.Find<ArmorGameField>()}; }

  // Needs a piece with all its cells still covered, and enough moves. The piece counts as found
  // only with its last cell: of three cells, isFound is false before each of the three taps and
  // true after them.
  void Uncover(const ArmorItemData& piece) {
    for (const board::Coordinates cell : piece.GetCells()) {
      EXPECT_FALSE(piece.isFound);
      Field().Tap(cell);
      game.Wait(0.3);
    }
    EXPECT_TRUE(piece.isFound);
  }

  // The hand of the tutorial leads to the first piece.
  void LearnToDig() {
    // One press may not uncover the whole piece, so the hand is followed until one is found. The
    // tutorial must stay up until then and be gone after; if it ends early, the ASSERT leaves this
    // method, though not the test that called it.
    while (TheDig().GetCountFoundArmorItems() == 0) {
      ASSERT_TRUE(IsOpen(TypeDialog::Tutorial));
      game.Tap(game.Find<ArmorGameField>()->GetNextArmorTutorialLocker()->GetGlobalPosition());
      game.Wait(1.5);
    }
    EXPECT_FALSE(IsOpen(TypeDialog::Tutorial));
    Leave("Dig/CloseButton");
  }

  void TapAShield() {
    game.Tap(Field()->GetAllItems().back()->GetGlobalPosition());
    game.Wait(0.1);
  }
};

TEST_F(DigPlay, TheHandFindsTheFirstPieceAndOrdersEarnMoreMoves) {
  Begin();
  LearnToDig();
  EXPECT_EQ(game.TextOf("DigItem/Found"), "1/3");

  // Read before the order is handed in, because its widget goes with it: with 5 moves held and "3"
  // on the widget, 8 are expected.
  const int expected = TheDig().GetMoveCount() + std::stoi(game.TextOf("DigWidget"));
  support::HandIn(game, "prince");
  support::SettleOrders(game);
  EXPECT_EQ(TheDig().GetMoveCount(), expected);
  EXPECT_EQ(game.TextOf("DigItem/Counter"), std::to_string(expected));
}

// A damaged document may name a board before the first; the dig then goes on from the first, with what it had found.
TEST_F(DigPlay, ABoardBeforeTheFirstInTheDocumentOpensAsTheFirst) {
  Begin();
  LearnToDig();
  const size_t shields = TheDig().GetGameFieldData().size();
  // The document is changed while no game runs, so no save can write over it and the next launch
  // reads it.
  game.Quit();
  std::string& document = game.Platform().storage.entries.at("armor_activities");
  const std::regex board(R"("boardId"\s*:\s*0)");
  // Without a match the replacement would change nothing, and the test would pass on a sound
  // document.
  ASSERT_TRUE(std::regex_search(document, board));
  document = std::regex_replace(document, board, R"("boardId": -2)");

  game.Launch();
  Board::Open(game);
  OpenFromStrip();
  // Ids count from 0 and the stage on screen from 1, so the -2 must come out as 0 and "1".
  EXPECT_EQ(TheDig().GetBoardId(), 0);
  EXPECT_EQ(game.TextOf("Dig/Stage/Number"), "1");
  EXPECT_EQ(Field()->GetAllItems().size(), shields);
  EXPECT_EQ(TheDig().GetCountFoundArmorItems(), 1);
}

TEST_F(DigPlay, OnlyOrdinaryOrdersEarnMovesAndTheyCountWithoutTheButton) {
  Begin();
  LearnToDig();
  const Ref<orders::TaskItem> view = support::OrderOf("prince");
  ASSERT_TRUE(view->CheckContainsWidgetByName("DigWidget"));
  for (const auto type : {orders::TypeTask::Academy, orders::TypeTask::JumpingContest}) {
    view->Reinitialize(support::TaskOf({.person = "prince", .items = {"02_tools_01"}, .type = type}));
    EXPECT_FALSE(view->CheckContainsWidgetByName("DigWidget")) << EnumName(type);
  }
  view->Reinitialize(support::TaskOf({"prince", {"02_tools_01"}}));
  Strip().TasksController()->UpdateCompletedAndSortingTaskItems(true);
  support::SettleOrders(game);
  ASSERT_TRUE(view->CheckContainsWidgetByName("DigWidget"));

  // Without a button to fly to, the icon goes nowhere and leaves nothing behind.
  Destroy(Strip().ArmorActivitiesController()->DigItem()->Node());
  game.Step();
  const int expected = TheDig().GetMoveCount() + std::stoi(game.TextOf("DigWidget"));
  support::HandIn(game, "prince");
  // Asked before the orders settle: the moves are paid at the hand-in itself, not at the end of a
  // flight.
  EXPECT_EQ(TheDig().GetMoveCount(), expected);
  // Long after a flight would have ended, and while the order's view is still there.
  game.Wait(1);
  const auto images = game.FindAll<engine::Image>();
  EXPECT_EQ(std::ranges::count(images, "Icon(Clone)", [](const auto& image) { return image->Node().Name(); }), 0);
  support::SettleOrders(game);
}

TEST_F(DigPlay, EveryBoardPaysOnceAcrossRelaunchesAndTheLastOneWins) {
  Begin();
  TheDig().SetMoveCount(100);
  for (int stage = 0; stage < TheDig().GetAllCountBoards(); ++stage) {
    ASSERT_EQ(TheDig().GetBoardId(), stage);
    // One piece first, so that on stage 1 the game is killed in the middle of a board. The shields
    // and the one found piece must then come back from what was saved during play.
    Uncover(*TheDig().GetArmorItems().back());
    if (stage == 1) {
      const std::vector<std::string> shields = Field()->SerializeItems();
      game.Kill();
      game.Launch();
      Board::Open(game);
      OpenFromStrip();
      EXPECT_EQ(Field()->SerializeItems(), shields);
      EXPECT_EQ(TheDig().GetCountFoundArmorItems(), 1);
    }

    // Taken before the last piece, as the gift is paid with it. For a gift of 10 crystals, some
    // energy and two items, crystals rises by 10 and items becomes 2; energy is not compared here.
    const size_t boxBefore = CountInBox();
    int crystals = Player().countCrystals;
    size_t items = 0;
    for (const auto& reward : TheDig().GetCurrentBoard()->GetRewards()->rewards) {
      const auto amount = reward.As<profile::RewardsSimpleSettings>();
      if (!amount) ++items;
      if (amount && amount->GetTypeReward() == profile::TypeReward::Crystals) crystals += amount->GetCount();
    }
    // Goes over a copy, since uncovering the last piece finishes the board and may change the
    // dig's own list during the loop.
    for (const auto& piece : ArmorItems(TheDig().GetArmorItems())) {
      if (!piece->isFound) Uncover(*piece);
    }

    if (stage == 2) {
      // Before the chest has been shown.
      game.Relaunch();
      Board::Open(game);
      OpenFromStrip();
    } else {
      support::CollectChest(game);
      game.Wait(3);
    }
    EXPECT_EQ(Player().countCrystals, crystals);
    EXPECT_EQ(CountInBox(), boxBefore + items);
  }

  AcceptNotice(564);
  game.Wait(3);
  EXPECT_EQ(game.Platform().analytics.Events("dig_win").size(), 1u);
  EXPECT_EQ(Dialogs().GetCountDialogs(), 0);
  EXPECT_FALSE(TheDig().IsActive());
  EXPECT_FALSE(game.IsVisible("DigItem"));
  EXPECT_FALSE(game.IsVisible("DigWidget"));
  EXPECT_GT(Player().delayBetweenShortActivities, 0);
}

// The board's gift is paid at once, and the counter shows it only when the chest that presents it has gone.
TEST_F(DigPlay, TheCounterShowsABoardsGiftOnceTheChestHasPresentedIt) {
  Begin();
  TheDig().SetMoveCount(100);
  const std::string shown = game.TextOf("EnergyPanel/Count");
  const int energy = Player().countEnergy;
  for (const auto& piece : ArmorItems(TheDig().GetArmorItems())) {
    if (!piece->isFound) Uncover(*piece);
  }
  // Holds only if the first board's gift has energy in it. The text must still be the old one with
  // the chest open, although the sum has grown.
  EXPECT_GT(Player().countEnergy, energy);
  support::WaitForDialog(game, TypeDialog::ChestReward);
  game.Wait(3);
  EXPECT_EQ(game.TextOf("EnergyPanel/Count"), shown);
  support::CollectChest(game);
  game.Wait(2);
  EXPECT_EQ(game.TextOf("EnergyPanel/Count"), std::to_string(Player().countEnergy) + "/100");
}

TEST_F(DigPlay, WithoutMovesTheRulesComeFirstAndThenTheOffer) {
  Begin();
  TheDig().SetMoveCount(0);
  game.Wait(1);
  EXPECT_TRUE(game.IsVisible("Dig/PlayButton"));
  // The first press without moves brings a text and then the rules; the second, below, leads out
  // of the dig to the offer.
  TapAShield();
  EXPECT_TRUE(game.ShowsText(shell::GetText(695)));
  game.Wait(0.8);
  game.Tap(kZero);
  game.Wait(3);
  ASSERT_TRUE(IsOpen(TypeDialog::DigAbout));
  game.Tap(kZero);
  game.Wait(1.5);
  ASSERT_FALSE(IsOpen(TypeDialog::DigAbout));

  TapAShield();
  game.Wait(4);
  EXPECT_FALSE(IsOpen(TypeDialog::Dig));
  game.Tap("Dig/BuyButton");
  game.Wait(5.5);
  EXPECT_EQ(TheDig().GetMoveCount(), 30);
  game.Tap(kZero);
  WaitForBoard();
  EXPECT_EQ(Field()->GetAllItems().size(), 16u);
  EXPECT_EQ(game.TextOf("Dig/Moves"), "30");
  EXPECT_FALSE(game.IsVisible("Dig/PlayButton"));
}

TEST_F(DigPlay, WhenTimeIsUpThereIsOneLastLook) {
  Begin();
  Player().Offers().CheckNeedCreateDig();
  TheDig().SetMoveCount(0);
  game.Wait(1);
  Leave("Dig/PlayButton");
  // 172800 seconds are two days. The board then opens by itself, without the play button although
  // the moves are still 0, and the closing notice follows when it is left.
  game.PassTime(172800);
  WaitForBoard();
  EXPECT_FALSE(game.IsVisible("Dig/PlayButton"));
  Leave("Dig/CloseButton");
  AcceptNotice(676);
  game.Wait(3);
  EXPECT_FALSE(TheDig().IsActive());
  EXPECT_FALSE(Player().Offers().GetOfferByName("dig"));
  EXPECT_EQ(Dialogs().GetCountDialogs(), 0);
}

// Each hidden piece lies turned as it was placed, its picture centred on the cells it covers.
TEST_F(DigPlay, HiddenPiecesLieCentredOnTheirCells) {
  Begin();
  const Ref<ArmorItemsContainer> container = game.Find<ArmorItemsContainer>();
  ASSERT_TRUE(container);
  const auto worldOf = [&](board::Coordinates cell) { return Field()->GetCell(cell)->Node().WorldPosition(); };
  int count = 0;
  for (const auto& piece : TheDig().GetArmorItems()) {
    if (piece->isFound) continue;
    SCOPED_TRACE(piece->pathToItem);
    const Ref<ArmorItem> view = container->GetItem(piece);
    ASSERT_TRUE(view);
    // The piece's own coordinates are one corner, and it extends to greater x and smaller y. At
    // (2, 3) with width 2 and height 3 the other corner is (3, 1), and the centre lies halfway
    // between these two cells.
    const board::Coordinates corner{piece->coordinates.x + piece->width - 1, piece->coordinates.y - piece->height + 1};
    const Vec2 centre = (worldOf(piece->coordinates) + worldOf(corner)) / 2;
    const Vec2 root = view->Node().FindChild("Root")->WorldPosition();
    EXPECT_NEAR(root.x, centre.x, 0.5);
    EXPECT_NEAR(root.y, centre.y, 0.5);
    const Vec2 anchor = view->Node().Parent()->ToLocal(worldOf(piece->coordinates));
    EXPECT_NEAR(view->Node().LocalPosition().x, anchor.x, 0.5);
    EXPECT_NEAR(view->Node().LocalPosition().y, anchor.y, 0.5);
    // Angles that differ by whole turns count as equal: 270 against -90 gives 360 + 720 = 1080,
    // which leaves 0. The 720 keeps the sum from going negative.
    EXPECT_FLOAT_EQ(std::fmod(view->Node().LocalAngle() - static_cast<float>(piece->angle) + 720, 360), 0);
    ++count;
  }
  EXPECT_GT(count, 0);
}

TEST_F(DigPlay, AGiftShowsWhatItHoldsUntilAPressElsewhere) {
  Begin();
  TheDig().SetMoveCount(0);
  game.Wait(1);
  game.Tap("Dig/FinalReward");
  game.Tap(game.WaitFor("RewardsPanel/Body"));
  game.Wait(0.5);
  EXPECT_TRUE(game.IsVisible("RewardsPanel/Body"));

  // One view a kind of amount and one a kind of item, each with its total and at its own size, above the dialog.
  std::map<std::string, int> expected;
  // The final gift is that of the last board, not of the one in play. Amounts add up by type and
  // items by name: 10 and 20 crystals make one entry of 30, two equal items one entry of 2.
  for (const auto& entry : TheDig().GetArmorSettings()->GetBoards().back()->GetRewards()->rewards) {
    if (const auto amount = entry.As<profile::RewardsSimpleSettings>()) {
      expected[std::string(EnumName(amount->GetTypeReward()))] += amount->GetCount();
    } else {
      expected[entry.As<profile::RewardItemSettings>()->GetItemSettings()->GetItemName()] += 1;
    }
  }
  const Ref<ui::Dialog> dialog = Dialogs().SearchDialogByType(TypeDialog::Dig);
  std::map<std::string, int> shown;
  for (const auto& view : game.FindAll<hud::ChestReward::RewardItem>()) {
    const profile::TypeReward type = view->GetTypeReward();
    const auto custom = view.As<hud::ChestReward::CustomRewardItem>();
    const std::string name = custom ? custom->GetCustomRewardName() : std::string(EnumName(type));
    SCOPED_TRACE(name);
    EXPECT_EQ(shown.count(name), 0U);
    shown[name] = view->Count();
    const float scale = type == profile::TypeReward::Custom ? 0.55f : type == profile::TypeReward::Energy ? 0.6f : 0.7f;
    EXPECT_FLOAT_EQ(view->Node().LocalScale().x, scale);
    EXPECT_EQ(view->GetSortingOrder(), dialog->GetSortingOrder() + 20);
  }
  EXPECT_EQ(shown, expected);
  game.Tap("Dig/Moves");
  game.Wait(0.5);
  EXPECT_FALSE(game.IsVisible("RewardsPanel/Body"));
}

}  // namespace
}  // namespace game::side_events
