#include "engine/ui/controls/scroll_view.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/merge/merge_controller.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/shell/helpers/scroll_rect_extensions.h"
#include "game/side_events/stickers/stickers_dialog.h"
#include "game/side_events/stickers/stickers_group_container.h"
#include "game/support/game_test.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::side_events {
namespace {

class StickerAlbums : public support::GameTest {
 protected:
  void StartWithEmptyBoard() { Start({.level = 105, .energy = 200, .board = std::vector<support::PlacedItem>()}); }
  static void Create(const std::string& item) {
    Player().GetMainGameField().TryAddCreatedItem(support::ItemNamed(item)->GetHash());
  }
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

  const auto cells = game.Find<StickersGroupContainer>()->StickerItems();
  game.Tap(cells.at(0));
  EXPECT_EQ(Player().countCrystals, 0);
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
    if (finished > 0) game.Wait(3);
    Close();
    EXPECT_EQ(CountEnergyChests(), ++finished);
  }
  game.Relaunch();
  Open();
  EXPECT_FALSE(Next());
  EXPECT_EQ(CountEnergyChests(), 2);
  EXPECT_EQ(Player().countCrystals, 7 + 6);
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
  const auto isNextInSight = [&] {
    return shell::ScrollRectExtensions::IsInViewport(Album()->ScrollRect(), Next()->Node());
  };
  EXPECT_FALSE(isNextInSight());
  game.Wait(1.5);
  EXPECT_TRUE(isNextInSight());
}

}  // namespace

}  // namespace game::side_events
