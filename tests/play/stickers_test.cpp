/*
 * Plays through the sticker albums of a running game, the main one and that of a merge activity.
 * Items are recorded as created straight in the player's field or in the activity, then the album
 * is opened, its stickers are tapped, and the pay is read back from crystals, energy and the
 * strip's box. Cases that take stickers create the items before they open the album. Relaunches
 * and second openings show that nothing is paid twice.
 */
#include "engine/ui/controls/scroll_view.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/events/strip/merge_activities_controller.h"
#include "game/events/strip/merge_activity_item.h"
#include "game/merge/merge_controller.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/shell/helpers/scroll_rect_extensions.h"
#include "game/side_events/stickers/sticker_item.h"
#include "game/side_events/stickers/sticker_views.h"
#include "game/side_events/stickers/stickers_dialog.h"
#include "game/side_events/stickers/stickers_group_container.h"
#include "game/support/board.h"
#include "game/support/game_test.h"
#include "game/support/merge_activities.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::side_events {
namespace {

class StickerAlbums : public support::GameTest {
 protected:
  void StartWithEmptyBoard() { Start({.level = 105, .energy = 200, .board = std::vector<support::PlacedItem>()}); }
  static void Create(const std::string& item) {
    Player().GetMainGameField().TryAddCreatedItem(support::ItemNamed(item)->GetHash());
  }
  // The chest for a finished group lands in the strip's box, so the tests count it there and not
  // on the board.
  static int CountEnergyChests() {
    return Strip().BoxController()->GetCountItems(support::ItemNamed("01_energychest_01"));
  }
  void Open() {
    game.Tap("StickersButton");
    game.Wait(1);
  }
  void Close() {
    game.Tap("CloseButton");
    game.Wait(1);
  }
  Ref<StickerAlbum> Album() { return game.Find<StickerAlbum>(); }
  Ref<StickerItem> Next() { return Album()->GetFirstAvailableToTakeStickers(); }
  // Asks for the next sticker anew after each tap, until none is left. The sticker is scrolled
  // into view and given a frame before the tap. If a tap takes nothing, the assertion leaves this
  // function; without it the same sticker would come back forever.
  void TakeAll() {
    while (const Ref<StickerItem> sticker = Next()) {
      shell::ScrollRectExtensions::FocusOnItem(Album()->ScrollRect(), sticker->Node());
      game.Step();
      game.Tap(sticker);
      ASSERT_FALSE(sticker->AvailableForTake());
    }
  }
};

TEST_F(StickerAlbums, AStickerPaysOnceAndOnlyWhenItsItemWasCreated) {
  StartWithEmptyBoard();
  Create("02_toolbox");
  Create("01_tools_01");
  Open();
  EXPECT_EQ(game.TextOf("Tab1"), "2");
  EXPECT_EQ(game.TextOf("Tab2"), "");

  // The first group is the toolbox: its cell 0 was never created and pays nothing, while cell 1 is
  // the 02_toolbox recorded above.
  const auto cells = game.Find<StickersGroupContainer>()->StickerItems();
  game.Tap(cells.at(0));
  EXPECT_EQ(Player().countCrystals, 0);
  // A double tap and a later third one must still add up to a single crystal.
  game.DoubleTap(cells.at(1));
  game.Wait(1.5);
  game.Tap(cells.at(1));
  EXPECT_EQ(Player().countCrystals, 1);
  EXPECT_TRUE(game.ShowsText("1/7"));
  TakeAll();
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("Tab1"), "");
  Close();
  EXPECT_FALSE(game.IsVisible("StickersButton/Badge"));
}

TEST_F(StickerAlbums, AFinishedGroupIsPaidOnceWhetherOrNotTheAlbumClosesAtOnce) {
  StartWithEmptyBoard();
  int finished = 0;
  for (const char* name : {"toolbox", "basket"}) {
    for (const auto& item : merge::MergeController::Instance().GetMergeGroup(name)->GetAllItemSettings()) {
      Player().GetMainGameField().TryAddCreatedItem(item->GetHash());
    }
    Open();
    TakeAll();
    // The first group closes the album at once and the second waits three seconds; either way the
    // box must gain exactly one chest.
    if (finished > 0) game.Wait(3);
    Close();
    EXPECT_EQ(CountEnergyChests(), ++finished);
  }
  // What was taken and paid has to survive the save, or the reopened album would offer it again.
  game.Relaunch();
  Open();
  EXPECT_FALSE(Next());
  EXPECT_EQ(CountEnergyChests(), 2);
  // One crystal a sticker: seven in the toolbox group and six in the basket group.
  EXPECT_EQ(Player().countCrystals, 7 + 6);
  // A finished group offers its chest no more.
  for (const Ref<StickersGroupContainer>& container : game.FindAll<StickersGroupContainer>()) {
    const std::string& name = container->StickerItems().at(0)->ItemSettings()->GetGroupName();
    // Holds in both directions: the two finished groups have no reward item, and every other group
    // still has one.
    EXPECT_EQ(!container->Node().GetInChildren<FinishRewardItem>(), name == "toolbox" || name == "basket") << name;
  }
}

TEST_F(StickerAlbums, ArrowsLeadAlongEachRowOfFourToTheLastSticker) {
  StartWithEmptyBoard();
  Open();
  // Cells are numbered from 1. Cell 4 ends a row and has no arrow, nor has the last sticker: the
  // toolbox stops at 7, so 6 is its last arrow, while the tools run to 8 and 7 still has one.
  const std::map<std::string, std::vector<int>> arrows{{"toolbox", {1, 2, 3, 5, 6}}, {"01_tools", {1, 2, 3, 5, 6, 7}}};
  size_t checked = 0;
  for (const Ref<StickersGroupContainer>& container : game.FindAll<StickersGroupContainer>()) {
    const auto& cells = container->StickerItems();
    const auto expected = arrows.find(cells.at(0)->ItemSettings()->GetGroupName());
    if (expected == arrows.end()) continue;
    std::vector<int> shown;
    for (int i = 0; i < std::ssize(cells); ++i) {
      if (cells[i]->Node().FindDescendant("Arrow")->IsActive()) shown.push_back(i + 1);
    }
    EXPECT_EQ(shown, expected->second) << expected->first;
    ++checked;
  }
  // Without this count the test would pass even if neither group were found in the album.
  EXPECT_EQ(checked, arrows.size());
}

TEST_F(StickerAlbums, ATabTurnsThePageAndATakeScrollsToTheNextSticker) {
  StartWithEmptyBoard();
  Create("01_desk");
  Create("07_sea_01");
  Open();
  game.Tap("Tab4");
  game.Tap("Tab2");
  game.Wait(1.5);
  ASSERT_TRUE(Next());
  game.Tap(Next());
  // Looks up the next sticker on each call, so after the tap it means the one that follows. Two
  // items were created, so one is still there to find.
  const auto isNextInSight = [&] {
    return shell::ScrollRectExtensions::IsInViewport(Album()->ScrollRect(), Next()->Node());
  };
  // Right after the tap the next sticker is still out of view, which proves that the scroll seen
  // below comes from the take.
  EXPECT_FALSE(isNextInSight());
  game.Wait(1.5);
  EXPECT_TRUE(isNextInSight());
}

// An activity's album: its stickers pay energy, each group pays the reward of the activity's settings, and the whole
// album a final one.
class ActivityAlbums : public StickerAlbums {
 protected:
  void Launch() {
    support::Prepare(game, {.level = support::kMergeActivityLevel, .energy = 0});
    support::PrepareMergeActivity(game, "summerHarvest");
    game.Launch(3);
    support::Board::Open(game);
  }
  static events::MergeActivity& Harvest() { return support::MergeActivities().SummerHarvest(); }
  static const board::ItemSettingsList& Items(const std::string& group) {
    return merge::MergeController::Instance().GetMergeGroup(group)->GetAllItemSettings();
  }
  // Records the items in the activity, not in the player's main field as Create does.
  static void CreateAll(const std::string& group) {
    for (const auto& item : Items(group)) Harvest().TryAddCreatedItem(item->GetHash());
  }
  // The final gift is another chest than the one CountEnergyChests looks for, so the two counts
  // cannot be mixed up.
  static int CountFinalGifts() {
    return Strip().BoxController()->GetCountItems(support::ItemNamed("02_energychest_01"));
  }
  // The way leads through the activity's window, opened from its item in the strip; the album
  // button is inside that window.
  void OpenAlbum() {
    game.Tap(Strip().MergeActivitiesController()->GetCurrentMergeActivityItem());
    game.Wait(1.5);
    game.Tap("SummerHarvest/Others/StickersButton");
    game.Wait(1.5);
  }
};

TEST_F(ActivityAlbums, AFinishedGroupIsPaidAtTheTapThatFinishesItEvenIfTheAlbumClosesAtOnce) {
  Launch();
  CreateAll("01_summer_harvest_main");
  OpenAlbum();
  // Taken once the album is open, so the checks below measure only what the taps pay.
  const int crystals = Player().countCrystals;
  const int energy = Player().countEnergy;
  const auto count = static_cast<int>(Items("01_summer_harvest_main").size());
  TakeAll();
  // The group's reward of ten crystals, and one energy a sticker, before any animation has ended.
  EXPECT_EQ(Player().countCrystals, crystals + 10);
  EXPECT_EQ(Player().countEnergy, energy + count);
  game.Tap("SummerHarvestStickers/CloseButton");
  game.Wait(3);
  // Three seconds after closing the sum is the same, so no late animation has paid the group
  // again.
  EXPECT_EQ(Player().countCrystals, crystals + 10);
  // The main group alone does not complete the album; the bonus group is still to come.
  EXPECT_FALSE(Harvest().GetWasTakenFinalRewardForStickers());

  // The bonus group finishes the album: its own thirty energy and the final reward, once.
  game.Relaunch(3);
  support::Board::Open(game);
  EXPECT_EQ(Player().countCrystals, crystals + 10);
  CreateAll("01_summer_harvest_bonus");
  OpenAlbum();
  const int before = Player().countEnergy;
  TakeAll();
  game.Wait(3);
  // A lower bound: one energy for each bonus sticker plus the group's thirty. More is allowed
  // here, while the chest count below is exact.
  EXPECT_GE(Player().countEnergy, before + static_cast<int>(Items("01_summer_harvest_bonus").size()) + 30);
  EXPECT_TRUE(Harvest().GetWasTakenFinalRewardForStickers());
  EXPECT_EQ(CountFinalGifts(), 1);
  // Taken after all is paid, so that opening the album a second time must leave both numbers
  // unchanged.
  const int crystalsAfter = Player().countCrystals;
  const int energyAfter = Player().countEnergy;
  game.Tap("SummerHarvestStickers/CloseButton");
  game.Wait(2);
  // Only the album was closed, so its button in the activity's window can be tapped directly.
  game.Tap("SummerHarvest/Others/StickersButton");
  game.Wait(2);
  EXPECT_FALSE(Next());
  EXPECT_EQ(CountFinalGifts(), 1);
  EXPECT_EQ(Player().countCrystals, crystalsAfter);
  EXPECT_EQ(Player().countEnergy, energyAfter);
}

TEST_F(ActivityAlbums, AnAlbumTakenInFullButNotPaidPaysItsFinalGiftWhenItOpens) {
  Launch();
  for (const char* group : {"01_summer_harvest_main", "01_summer_harvest_bonus"}) {
    CreateAll(group);
    // Takes each sticker in the activity itself, without the dialog. That leaves the state wanted
    // here: nothing left to take, but the final reward not yet given.
    for (const auto& item : Items(group)) Harvest().TakeSticker(item->GetHash());
  }
  const int crystals = Player().countCrystals;
  OpenAlbum();
  // No sticker is tapped in this case, so opening the album must be enough to give the gift and
  // mark it as taken.
  EXPECT_TRUE(Harvest().GetWasTakenFinalRewardForStickers());
  EXPECT_EQ(CountFinalGifts(), 1);
  // The groups were finished elsewhere, so they pay nothing here.
  EXPECT_EQ(Player().countCrystals, crystals);
}

}  // namespace

}  // namespace game::side_events
