/*
 * Answers the tutorial's questions about what is on screen now, and hides its overlay. Everything
 * is asked afresh from the application, the dialogs and the order strip, with no state kept here.
 * The readiness checks guard the rest: the order queries use the TasksController without testing
 * it, so IsBoardReady should hold before they are called.
 */
#include "game/tutorial/situation.h"

#include <algorithm>

#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/castle/interface/main_screen_interface.h"
#include "game/events/events_screen.h"
#include "game/events/merge_activities/merge_activity_dialog.h"
#include "game/orders/data/task_data.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::tutorial {

namespace {

// A screen that does not exist counts as not ready, so callers can pass the scene's member as it
// is.
bool IsReady(Ref<shell::ApplicationScreen> screen) {
  return screen && screen->IsEnable() && screen->IsReadyForInteraction();
}

}  // namespace

Ref<TutorialDialog> Situation::Overlay() {
  Ref<TutorialDialog> found;
  for (const Ref<ui::Dialog>& dialog : Dialogs().GetAllDialogs()) {
    // A dialog on its way out is kept only until another is found. With one leaving and one
    // staying, the staying one is returned in either order; if all are leaving, the last of them
    // is.
    if (dialog.Is<TutorialDialog>() && (!found || found->WillBeHide())) found = dialog.As<TutorialDialog>();
  }
  return found;
}

bool Situation::IsShowing(std::string_view step) {
  const Ref<TutorialDialog> overlay = Overlay();
  // An overlay that is already leaving still counts as showing its step when no other has replaced
  // it.
  return overlay && overlay->TutorialName == step;
}

bool Situation::IsCastleReady() {
  return App().MainScene() && IsReady(App().MainScene()->MainScreen);
}

bool Situation::AreCastleButtonsReady() {
  // The castle is checked first so that its HUD is not asked before the screen is ready.
  return IsCastleReady() && CastleHud().IsBottomHudShown();
}

bool Situation::IsBoardReady() {
  // The TasksController is part of the condition because a ready screen alone does not ensure that
  // there are orders to query.
  return App().MainScene() && IsReady(App().MainScene()->GameScreen) && Strip().TasksController();
}

bool Situation::IsBoardIdle() {
  // The main board is asked about dragging only once the board is known to be ready.
  return IsBoardReady() && !board::MainBoard().IsDragNow();
}

bool Situation::IsEventsScreenReady() {
  const Ref<shell::MainScene> scene = App().MainScene();
  return scene && IsReady(scene->EventsScreen) && scene->EventsScreen->IsAvailable();
}

bool Situation::IsGroupOrdered(std::string_view groupName) {
  return std::ranges::any_of(Strip().TasksController()->GetAllSubTaskItemSettings(true, true),
                             [&](Ref<board::ItemSettings> item) { return item->GetGroupName() == groupName; });
}

// Only orders of the Default and Special types are considered, and the result is null when there
// are none.
Ref<orders::TaskItem> Situation::FirstOrder() {
  const auto views =
      Strip().TasksController()->GetTaskItems(false, false, {orders::TypeTask::Default, orders::TypeTask::Special});
  return views.empty() ? nullptr : views.front();
}

Ref<events::MergeActivityDialog> Situation::HarvestDialog() {
  return Dialogs().SearchDialogByType(ui::TypeDialog::SummerHarvest).As<events::MergeActivityDialog>();
}

void HideOverlay() {
  if (const Ref<TutorialDialog> overlay = Situation::Overlay()) overlay->Hide(true);
}

void ForceHideOverlay() {
  if (const Ref<TutorialDialog> overlay = Situation::Overlay()) {
    // The flag is set before Hide, so that it is already in place when the hiding begins.
    overlay->ForceHide = true;
    overlay->Hide(true);
  }
}

}  // namespace game::tutorial
