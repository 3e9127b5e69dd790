/*
 * Opens the festival's merge board in a preview, without its real dialog, and checks what it
 * saves, where it draws and when it must stop saving. The saved state is prepared before the
 * launch, and Open then builds the board from the layout of the festival's current stage. The
 * board and the festival share the field data and the list of created items, which the tests read
 * to see what was kept.
 */
#include "game/events/merge_activities/event_game_field.h"

#include "engine/ui/canvas.h"
#include "game/board/settings/game_field_settings.h"
#include "game/events/merge_activities/merge_activity_dialog.h"
#include "game/support/board.h"
#include "game/support/game_test.h"
#include "game/support/merge_activities.h"

namespace game::events {
namespace {

using support::ItemNamed;
using support::MergeActivities;

// The expected drawing orders are this plus an offset, such as 140 for the items, so they prove
// that the board reads the dialog's canvas.
constexpr int kOrder = 40;

// Gives the board a drawing order, and does nothing else.
class BareDialog : public MergeActivityDialog {
  void WhenCreated() override {
    _canvas = Node().Add<Canvas>();
    _canvas->SetOrder(kOrder);
  }
  void Tick() override {}
  void WhenDestroyed() override {}
};

class EventBoard : public support::GameTest {
 protected:
  void SetUp() override {
    support::Prepare(game, {.level = support::kMergeActivityLevel});
    support::PrepareMergeActivity(game, "minstrelFestival");
    game.Launch(3);
  }

  static MinstrelFestival& Festival() { return MergeActivities().MinstrelFestival(); }

  // Does by hand what the dialog would do. The size and the dialog are set before Init, since the
  // board is built from the one and takes its drawing order from the other. The board is returned
  // settled, so a test can drag at once.
  support::Board Open() {
    const Ref<SceneObject> root = game.Preview("Dialogs/MergeActivity/MinstrelFestival/Board");
    const Ref<EventGameField> field = root->Get<EventGameField>();
    const Ref<board::GameFieldSettings> layout = Festival().GetGameFieldSettings();
    field->ResizeBoard(layout->GetWidthField(), layout->GetHeightField());
    field->SetMergeActivityDialog(root->Add<BareDialog>());
    field->Init();
    field->OnReadyForInteraction();
    const support::Board board(game, field);
    board.Settle();
    return board;
  }
};

TEST_F(EventBoard, AMergeOpensItsSlotAndOutlastsTheProcess) {
  const support::Board board = Open();
  // At first the one open slot is that of the starting item, the portal.
  EXPECT_THAT(Festival().createdItems, testing::ElementsAre(ItemNamed("01_portal")->GetHash()));
  EXPECT_EQ(Festival().GetGameFieldData().size(), board->GetAllItems().size());

  board.Put({"01_minstrel_festival_main_01", 1, 2});
  board.Settle();
  // The layout has a matching item at {1, 3}; the merge leaves the next level there, free to move.
  board.Drag({1, 2}, {1, 3});
  board.Settle();
  EXPECT_EQ(game.Platform().analytics.Events("minstrel_festival_item_unlocked").size(), 1u);

  // A kill leaves the new process with what was already written, so the merge must have been saved
  // before it.
  game.Kill();
  game.Launch(3);
  const support::Board reopened = Open();
  EXPECT_EQ(reopened.NameAt({1, 3}), "02_minstrel_festival_main_01");
  EXPECT_TRUE(reopened.ItemAt({1, 3})->IsFree());
  EXPECT_TRUE(Festival().IsTargetCreated(*Festival().GetMergeActivitiesSettings()->GetChains().front()));
}

TEST_F(EventBoard, ItsItemsDrawJustAboveTheDialogAndWhatIsDraggedAndTheBubblesAboveThem) {
  const support::Board board = Open();
  EXPECT_EQ(board->GameFieldLayerName(), "Dialogs");
  EXPECT_EQ(board->GameFieldSortingOrder(), kOrder + 100);
  EXPECT_EQ(board->OverGameFieldLayerName(), "OverDialogs");
  // Dragged items and bubbles share a layer, so the order alone puts the bubbles, at 340, above
  // the dragged item, at 240.
  EXPECT_EQ(board->OverGameFieldSortingOrder(), kOrder + 200);
  EXPECT_EQ(board->BubbleLayer(), "OverDialogs");
  EXPECT_EQ(board->BubbleOrder(), kOrder + 300);
}

TEST_F(EventBoard, TheBoardOfAStageThatIsOverSavesNothing) {
  Open();
  // From here on the open board belongs to a past stage. Losing focus and closing are moments at
  // which a board might save, and writing then would hand the old items to the new stage.
  Festival().IncrementStage();
  Festival().RefreshBoard();
  game.LoseFocus();
  game.GainFocus();
  game.ClosePreview();
  game.Step();
  EXPECT_THAT(Festival().GetGameFieldData(), testing::IsEmpty());

  Open();
  // With no saved data the new board is filled from its stage's layout, one entry for each item
  // setting.
  EXPECT_EQ(Festival().GetGameFieldData().size(), Festival().GetGameFieldSettings()->GetItemSettings().size());
}

}  // namespace
}  // namespace game::events
