/*
 * Opens the list of castle locations from the castle screen and follows its entries to a visit or
 * to a location's book and back. The fixture keeps a reference to the list dialog, which turns
 * false once that dialog is destroyed; tests use this to see that it has gone. After a return from
 * the book the list is a new object and has to be found again before any entry is read.
 */
#include "engine/core/strings.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/castle/dialogs/location_book_chapter_item.h"
#include "game/castle/dialogs/location_book_dialog.h"
#include "game/castle/dialogs/location_item.h"
#include "game/castle/dialogs/view_locations_dialog.h"
#include "game/castle/locations/location.h"
#include "game/profile/user.h"
#include "game/shell/helpers/scroll_rect_extensions.h"
#include "game/shell/text/text_manager.h"
#include "game/support/game_test.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::castle {
namespace {

using ui::TypeDialog;

class LocationsListPlay : public support::GameTest {
 protected:
  // As the player does, from the castle's medal.
  void OpenList() {
    game.Tap("LocationsButton");
    WaitForList();
  }

  void WaitForList() {
    game.Wait(2);
    list = game.Find<ViewLocationsDialog>();
  }

  SceneObject& Entry(int id) const { return list->GetLocationItemById(id)->Node(); }
  // Joins the visible texts with a bar, so one comparison covers the title, the state and the
  // buttons, and a hidden button is simply absent.
  std::string TextOfEntry(int id) const { return Join(support::VisibleTexts(Entry(id)), "|"); }
  bool IsInSight(int id) const { return shell::ScrollRectExtensions::IsInViewport(list->ScrollRect(), Entry(id)); }
  size_t CountChapters() const { return game.FindAll<LocationBookChapterItem>().size(); }

  Ref<ViewLocationsDialog> list;
};

TEST_F(LocationsListPlay, EachEntryShowsHowFarThePlayerIs) {
  Start({.level = 205});
  OpenList();
  EXPECT_EQ(game.FindAll<LocationItem>().size(), 17u);
  EXPECT_EQ(TextOfEntry(1), "The Castle Gate|Restored|Visit|Daybook");
  EXPECT_EQ(TextOfEntry(2), "The Great Kitchen|25%|Daybook");
  EXPECT_EQ(TextOfEntry(3), "The Stables|Still lost in the mist");
  EXPECT_FALSE(Entry(12).Child(0).IsActive());

  // Position 0 is the bottom end of the list, where the entry with id 0 stands.
  list->ScrollRect()->SetVerticalNormalizedPosition(0);
  game.Step(2);
  EXPECT_EQ(TextOfEntry(0), "Coming soon|Still lost in the mist");
  game.Tap("ViewLocations/CloseButton");
  game.WaitUntil([&] { return !list; }, 2);

  Player().SetLocationCompleted(2);
  game.Wait(1);  // the interface slides back in
  OpenList();
  EXPECT_EQ(TextOfEntry(2), "The Great Kitchen|Restored|Visit|Daybook");
}

TEST_F(LocationsListPlay, AFinishedLocationCanBeVisitedAndLeftOnlyByTheCloseButton) {
  Start({.level = 200});
  OpenList();
  // Compared again after the visit: looking at a finished location must not leave new flags in the
  // profile.
  const size_t countFlags = Player().flags.size();
  game.Tap(Entry(1).FindDescendant("ViewButton"));
  game.Wait(0.7);
  // This tap comes while the curtain still moves and must be ignored, or the location would be
  // gone at the assertion below.
  game.Tap("ViewLocations/CloseButton");
  game.Wait(3);
  const Ref<Location> visited = list->Node().GetInChildren<Location>();
  ASSERT_TRUE(visited) << "the close button worked while the curtain was moving";
  EXPECT_TRUE(visited->ViewMode());

  // The tap goes to the point where the button stands, not to the button itself. It must not open
  // the book during the visit, which the count of one dialog confirms.
  game.Tap(Entry(1).FindDescendant("BookButton")->WorldPosition());
  // The first close ends only the visit; the list stays open, so its entries can still be used
  // below.
  game.Tap("ViewLocations/CloseButton");
  game.Wait(1.5);
  EXPECT_FALSE(visited);
  EXPECT_EQ(Dialogs().GetCountDialogs(), 1);
  EXPECT_EQ(Player().flags.size(), countFlags);

  game.Tap(Entry(1).FindDescendant("BookButton"));
  game.Wait(2);
  EXPECT_TRUE(game.ShowsText(shell::GetText(5000)));
}

TEST_F(LocationsListPlay, TheBookPagesUpToTheCurrentLocationAndReturnsToTheList) {
  Start({.level = 400});
  OpenList();
  EXPECT_TRUE(IsInSight(4));
  game.Tap(Entry(4).FindDescendant("BookButton"));
  game.Wait(2);
  EXPECT_FALSE(list);
  EXPECT_EQ(CountChapters(), 1u);
  EXPECT_FALSE(game.IsVisible("Vignette"));
  EXPECT_FALSE(game.IsVisible("NextButton"));

  // Two quick taps turn one page, from location 4 to 3. The loop then goes 3, 4, 3, 2, 1, and at 1
  // there is no way further back.
  game.DoubleTap("BackButton");
  game.Wait(1);
  EXPECT_EQ(game.TextOf("LocationBook/Title"), "The Stables");
  EXPECT_EQ(CountChapters(), 3u);
  for (const char* button : {"NextButton", "BackButton", "BackButton", "BackButton"}) {
    game.Tap(button);
    game.Wait(1);
  }
  EXPECT_EQ(game.TextOf("LocationBook/Title"), "The Castle Gate");
  EXPECT_FALSE(game.IsVisible("BackButton"));

  game.Tap("LocationBook/CloseButton");
  WaitForList();
  EXPECT_FALSE(Dialogs().IsHaveDialog(TypeDialog::LocationBook));
  EXPECT_TRUE(IsInSight(1));
}

TEST_F(LocationsListPlay, AMissingBookIsEmptyButItsButtonsWork) {
  Start();
  // Location 18 has no book, and neither has 17, so the opening and the first step back report one
  // error each. The next step reaches 16, which has one, and closing returns to the list at that
  // entry.
  Dialogs().Open<LocationBookDialog>(TypeDialog::LocationBook, 0, 18);
  game.Wait(1);
  game.Tap("BackButton");
  game.Wait(1);
  EXPECT_EQ(game.TakeErrors().size(), 2u);
  EXPECT_EQ(CountChapters(), 0u);
  game.Tap("BackButton");
  game.Wait(1);
  EXPECT_EQ(game.TextOf("LocationBook/Title"), "The Lantern Tower");

  game.Tap("LocationBook/CloseButton");
  WaitForList();
  EXPECT_TRUE(IsInSight(16));
}

}  // namespace
}  // namespace game::castle
