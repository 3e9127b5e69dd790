/*
 * Shows the treasury button with its count of rewards and its remaining time, and leads from it to
 * the board screen. The button stores no activity: it asks the controller for the active one
 * whenever it needs it, so it follows a change of activity without subscribing to anything.
 */
#include "game/castle/interface/event_buttons/treasury_container.h"

#include "engine/core/class_registry.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/events/merge_activities/merge_activity.h"
#include "game/orders/strip/events_controller.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/screens_controller.h"
#include "game/ui/widgets/counter.h"

namespace game::castle {
namespace {

Ref<events::MergeActivity> ActiveActivity() {
  // Null when no activity is running, so callers must test it.
  return events::MergeActivitiesController::Instance()->GetActiveMergeActivity();
}

}  // namespace

REGISTER_CLASS(TreasuryContainer);
REGISTER_CLASS(TreasuryButton);

void TreasuryContainer::CreateTreasuryButton() {
  _treasuryButton = Create<castle::TreasuryButton>("TreasuryButton", Content());
  if (!_treasuryButton) return shell::Log::Assert("not found treasury button");
  _treasuryButton->Init(this);
}

void TreasuryContainer::OnClickTreasuryButton() {
  const Ref<shell::ScreensController> screens = App().MainScene()->ScreensController;
  // Tested before the request is made, so that a refused screen change leaves no request to open
  // the treasury behind.
  if (!screens->CheckAvailableChangeScreen(false)) return;
  Strip().RequestOpenTreasuryOnReadyForInteraction();
  screens->ChangeScreenById(shell::ScreensController::kBoardScreen, false, true);
}

void TreasuryButton::Describe(Fields<TreasuryButton>& fields) {
  fields.Base<SideButton>();
  fields.Required("_counter", &TreasuryButton::_counter);
}

void TreasuryButton::Init(Ref<TreasuryContainer> container) {
  _treasuryContainer = container;
  InitButton(*container);
  UpdateCountAvailableRewards(false);
}

void TreasuryButton::Tick() {
  SideButton::Tick();
  // The count is polled on each tick and set without animation.
  UpdateCountAvailableRewards(false);
}

void TreasuryButton::UpdateCountAvailableRewards(bool smoothly) {
  const Ref<events::MergeActivity> activity = ActiveActivity();
  // Without an activity the counter goes to 0, whereas the time text below keeps its last value.
  _counter->SetCount(activity ? activity->GetCountAvailableTreasuryRewards() : 0, smoothly);
}

void TreasuryButton::UpdateTimeText() {
  if (const Ref<events::MergeActivity> activity = ActiveActivity()) ShowTime(activity->remainingTime);
}

}  // namespace game::castle
