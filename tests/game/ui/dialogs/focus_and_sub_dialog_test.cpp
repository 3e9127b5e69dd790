/*
 * Drives a folding panel and a cut-out highlight through game time that the tests advance by hand.
 * `Note` appends its text to `calls` when a callback runs, and `calls` is not cleared within a
 * test, so each comparison checks both the order and the number of callbacks so far. Expectations
 * placed before a `Wait` pin down what a call has done by the time it returns.
 */
#include "game/support/widget_test.h"
#include "game/ui/dialogs/focus.h"
#include "game/ui/dialogs/sub_dialog.h"

namespace game::ui {
namespace {

using FocusAndSubDialogTest = WidgetTest;

TEST_F(FocusAndSubDialogTest, APanelOpensTallFirstAndFoldsWideFirst) {
  const auto panel = MakeFrom<SubDialog>(R"(<Object size="600 400"><SubDialog _dialog="#."/></Object>)");
  // Without animation the scale, the state and the callback are all settled on return, so no
  // `Wait` is needed.
  panel->HideDialog(false, 0, Note("folded;"));
  EXPECT_EQ(panel->Node().LocalScale(), kZero);
  EXPECT_TRUE(panel->IsCompleted());
  EXPECT_FALSE(panel->IsShown());
  EXPECT_EQ(calls, "folded;");

  panel->ShowDialog(Note("open;"));
  EXPECT_TRUE(panel->IsShown());
  EXPECT_FALSE(panel->IsCompleted());
  // By now the height has arrived while the width is still settling, and the callback waits for
  // the slower of the two.
  game.Wait(0.31);
  EXPECT_FLOAT_EQ(panel->Node().LocalScale().y, 1);
  EXPECT_LT(panel->Node().LocalScale().x, 1.2f);
  EXPECT_EQ(calls, "folded;");
  game.Wait(0.12);
  EXPECT_EQ(panel->Node().LocalScale(), kOne);
  EXPECT_TRUE(panel->IsCompleted());
  EXPECT_EQ(calls, "folded;open;");

  // The height only starts to go 0.1 s after the width, and both are gone together.
  panel->HideDialog(true, 0.2f, Note("gone;"));
  // The 0.2 s delay puts the width 0.08 s into its fold, while the height waits until 0.2 + 0.1 =
  // 0.3 s.
  game.Wait(0.28);
  EXPECT_NE(panel->Node().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(panel->Node().LocalScale().y, 1);
  game.Wait(0.25);
  EXPECT_EQ(panel->Node().LocalScale(), kZero);
  EXPECT_EQ(calls, "folded;open;gone;");
}

TEST_F(FocusAndSubDialogTest, OpeningDuringAFoldCallsTheFoldOff) {
  const auto panel = MakeFrom<SubDialog>(R"(<Object size="600 400"><SubDialog _dialog="#."/></Object>)");
  panel->HideDialog(true, 0, Note("folded;"));
  game.Wait(0.1);
  panel->ShowDialog(Note("open;"));
  // Long enough for the fold to have finished had it gone on, so the absence of "folded;" shows
  // that its callback was dropped.
  game.Wait(1);
  EXPECT_EQ(calls, "open;");
  EXPECT_EQ(panel->Node().LocalScale(), kOne);
}

TEST_F(FocusAndSubDialogTest, AFocusIsCompleteOnceItsCutOutHasItsSize) {
  const auto focus = MakeFrom<Focus>(R"(<Object size="1000 1000">
    <Focus _root="#." _cutout="#Cutout"/><Object name="Cutout" size="0 0"/></Object>)");
  const Vec2 target = focus->Node().ToWorld({200, -100});

  focus->FocusToPosition(target, {300, 200}, false, false, 0.5f, 0, Note("at once;"));
  EXPECT_TRUE(focus->IsCompleted());
  EXPECT_EQ(calls, "at once;");
  EXPECT_EQ(focus->GetLocalPositionCutout(), (Vec2{200, -100}));
  EXPECT_EQ(Part("Cutout").SizeDelta(), (Vec2{300, 200}));

  // The size is set at once and the position slides for 0.5 s. Completion and callback follow the
  // size alone, so both are there while the cut-out still stands at its old place.
  focus->FocusToPosition(focus->Node().ToWorld({0, 0}), {100, 100}, false, true, 0.5f, 0, Note("sized;"));
  EXPECT_TRUE(focus->IsCompleted());
  EXPECT_EQ(calls, "at once;sized;");
  EXPECT_EQ(focus->GetLocalPositionCutout(), (Vec2{200, -100}));
  game.Wait(0.6);
  EXPECT_EQ(focus->GetLocalPositionCutout(), kZero);

  focus->Hide(true, 0.3f, 0.1f, Note("closed;"));
  EXPECT_FALSE(focus->IsCompleted());
  game.Wait(0.45);
  EXPECT_TRUE(focus->IsCompleted());
  EXPECT_EQ(Part("Cutout").SizeDelta(), kZero);
  EXPECT_EQ(calls, "at once;sized;closed;");
}

TEST_F(FocusAndSubDialogTest, AFreshRecordOfALiftedObjectHoldsNothing) {
  FocusObjectData data{.Parent = stage, .SortingLayer = "Dialogs", .SortingOrder = 40};
  // The order resets to -1 rather than 0.
  data.Clear();
  EXPECT_FALSE(data.Obj);
  EXPECT_FALSE(data.Parent);
  EXPECT_EQ(data.SortingLayer, "");
  EXPECT_EQ(data.SortingOrder, -1);
}

}  // namespace
}  // namespace game::ui
