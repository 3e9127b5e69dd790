/*
 * Ties the merge activities to their strip buttons and dialogs. `Init` subscribes to each
 * activity's state and last chance, and to the closing of dialogs; these events, and
 * `OnReadyForInteraction`, lead to `CheckNeedOpenDialogs`, which opens at most one owed dialog per
 * call. When another dialog is in the way, the same check or opening is put in the dialog queue
 * and runs again from its start, so it judges the activity as it is by then. Buttons are kept in
 * `_items` and looked up by their activity.
 */
#include "game/events/strip/merge_activities_controller.h"

#include "game/board/generators/game_screen.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/events/merge_activities/merge_activity_dialog.h"
#include "game/events/strip/merge_activity_item.h"
#include "game/events/treasury/treasury_dialog.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/shell/log.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::events::strip {
namespace {

using TypeState = MergeActivity::TypeState;

constexpr float kQueuedDelay = ui::DialogsController::kQueuedDelay;
constexpr float kRewardDialogDelay = 1;

Ref<events::MergeActivitiesController> Activities() {
  return events::MergeActivitiesController::Instance();
}

bool IsBoardScreenReady() {
  return board::BoardScreen().IsEnable() && board::BoardScreen().IsReadyForInteraction();
}

}  // namespace

void MergeActivitiesController::Init() {
  for (const Ref<MergeActivity>& activity : Activities()->GetMergeActivities()) {
    // An activity that already runs gets its button at once and without animation; the
    // subscriptions below handle later changes.
    UpdateState(activity, false);
    activity->OnChangeState.Add({this, [this, activity] { OnChangeState(activity); }});
    activity->OnChangeLastChance.Add({this, [this, activity] { OnChangeLastChance(activity); }});
  }
  Dialogs().OnHideDialog.Add({this, &MergeActivitiesController::OnHideDialog});
}

void MergeActivitiesController::OnReadyForInteraction() {
  for (const Ref<MergeActivity>& activity : Activities()->GetMergeActivities()) CheckNeedOpenDialogs(activity, 0);
}

void MergeActivitiesController::OnChangeState(Ref<MergeActivity> activity) {
  CheckNeedOpenDialogs(activity, 0);
  UpdateState(activity, true);
  Strip().TasksController()->UpdateMergeActivitiesRewards();
}

void MergeActivitiesController::OnChangeLastChance(Ref<MergeActivity> activity) {
  // Other values of the last chance are ignored: only the owed one calls for a dialog.
  if (activity->GetLastChance() == MergeActivity::kLastChanceOwed) CheckNeedOpenDialogs(activity, 0);
}

void MergeActivitiesController::OnHideDialog(ui::TypeDialog type) {
  for (const Ref<MergeActivity>& activity : Activities()->GetMergeActivities()) {
    // Once an activity's own dialog has closed, the next thing it owes may follow, for example the
    // reward if it finished meanwhile.
    if (activity->GetVariant().dialog == type) CheckNeedOpenDialogs(activity, kQueuedDelay);
  }
}

// ---- Buttons

Ref<MergeActivityItem> MergeActivitiesController::GetItem(Ref<MergeActivity> activity) const {
  for (const Ref<MergeActivityItem>& item : _items) {
    // Destroying a button does not take its entry out of `_items`, so empty entries must be
    // skipped before they are read.
    if (item && item->GetMergeActivity() == activity) return item;
  }
  return nullptr;
}

Ref<MergeActivityItem> MergeActivitiesController::GetCurrentMergeActivityItem() const {
  for (const Ref<MergeActivity>& activity : Activities()->GetMergeActivities()) {
    const Ref<MergeActivityItem> item = GetItem(activity);
    // With several candidates the order of `GetMergeActivities` decides: the first that is
    // available, active and has a button wins.
    if (item && activity->IsAvailable() && activity->IsActive()) return item;
  }
  return nullptr;
}

void MergeActivitiesController::UpdateState(Ref<MergeActivity> activity, bool smoothly) {
  const Ref<MergeActivityItem> item = GetItem(activity);
  if (activity->IsActive()) {
    Strip().ShowEventItem(item ? item : CreateItem(activity), smoothly);
  } else if (item) {
    // The button is destroyed by the callback and not right here, so that it lasts while it is
    // being hidden.
    Strip().HideEventItem(item, smoothly, {item, [item] { Destroy(item->Node()); }});
  }
}

Ref<MergeActivityItem> MergeActivitiesController::CreateItem(Ref<MergeActivity> activity) {
  const std::string path = fmt::format("Scene/Screens/Game/Events/MergeActivities/{}Item", activity->GetVariant().name);
  const Action open{this, [this, activity] { OpenDialog(activity, 0, false); }};
  // Entries of destroyed buttons are swept out before a new one is added, so the list does not
  // grow with each run of an activity.
  std::erase_if(_items, [](Ref<MergeActivityItem> item) { return !item; });
  // The lambda holds `activity` and `open` by reference, so it must be run before
  // `CreateEventItem` returns. `open` is copied from there into the button.
  return _items.emplace_back(Strip().CreateEventItem<MergeActivityItem>(
      orders::SlotType::kMergeActivities, path, [&](MergeActivityItem& item) { item.Init(activity, open); }));
}

void MergeActivitiesController::AddItem(Ref<board::Item> item, int count) {
  const Ref<MergeActivityItem> button = GetCurrentMergeActivityItem();
  // Without a current button the item is not recorded at all, so callers need a running activity
  // that has its button.
  if (!button) return shell::Log::Assert();
  button->AddItem(item, count);
}

void MergeActivitiesController::AttachItem(Ref<board::Item> item, bool smoothly, float time, int count) {
  const Ref<MergeActivityItem> button = GetCurrentMergeActivityItem();
  if (!button) return shell::Log::Assert();
  button->AttachItem(item, smoothly, time, count);
}

// ---- Dialogs

bool MergeActivitiesController::OpenDialog(Ref<MergeActivity> activity, float delay, bool needBlink, bool immediately) {
  const MergeActivity::Variant& variant = activity->GetVariant();
  // Only an active activity has this dialog, and a second copy is refused. A queued retry passes
  // here too, so it gives up if the activity has ended while it waited.
  if (Dialogs().IsHaveDialog(variant.dialog) || activity->GetTypeState() != TypeState::Active) return false;
  // The retry leaves out `immediately`, so an opening that had to wait is shown with the animation
  // and `kQueuedDelay`. `activity` is tested because it may be gone by then.
  const auto retry = [this, activity, needBlink] { return activity && OpenDialog(activity, kQueuedDelay, needBlink); };
  // Waiting in the queue counts as success here, whereas `CheckNeedOpenDialogs` gives false for
  // it.
  if (Dialogs().QueueIfBusy({this, retry}, variant.key)) return true;

  if (const Ref<MergeActivityDialog> dialog = Dialogs().CreateDialog(variant.dialog).As<MergeActivityDialog>()) {
    dialog->Init(needBlink);
    immediately ? dialog->ShowImmediately() : dialog->Show(delay);
  }
  return true;
}

bool MergeActivitiesController::CheckNeedOpenDialogs(Ref<MergeActivity> activity, float delay) {
  // Nothing is queued while the screen is not ready; `OnReadyForInteraction` repeats the check for
  // all activities.
  if (!IsBoardScreenReady()) return false;
  const MergeActivity::Variant& variant = activity->GetVariant();
  const auto retry = [this, activity] { return activity && CheckNeedOpenDialogs(activity, kQueuedDelay); };
  if (Dialogs().QueueIfBusy({this, retry}, variant.key)) return false;

  // The order is the priority. An activity that still owes its announcement and is already
  // finished shows the announcement now; the reward needs a later check. `delay` matters only to
  // the last look, as the reward has a delay of its own.
  if (activity->GetNeedOpenInfoDialog()) {
    Dialogs().OpenDialog(variant.infoDialog);
  } else if (activity->GetTypeState() == TypeState::Finished) {
    Dialogs().OpenDialog(variant.rewardDialog, kRewardDialogDelay);
  } else if (activity->GetLastChance() == MergeActivity::kLastChanceOwed) {
    OpenDialog(activity, delay, true);
  } else {
    return false;
  }
  return true;
}

bool MergeActivitiesController::OpenCurrentTreasuryDialog(float delay, Action onHideComplete) {
  if (!Activities()->IsTreasuryEnable() || Dialogs().IsHaveDialog(ui::TypeDialog::Treasury)) return false;
  const Ref<MergeActivity> activity = Activities()->GetActiveMergeActivity();
  if (!IsBoardScreenReady() || !activity) return false;
  // The activity is not captured but asked for again on each try, so after a wait the dialog opens
  // for the one that is active then.
  const auto retry = [this, onHideComplete] { return OpenCurrentTreasuryDialog(kQueuedDelay, onHideComplete); };
  if (Dialogs().QueueIfBusy({this, retry})) return true;

  const auto dialog = Dialogs().Open<TreasuryDialog>(ui::TypeDialog::Treasury, delay, activity);
  // The callback is attached only to a dialog that really opened. When the method gives false,
  // `onHideComplete` is dropped without being run.
  if (dialog) dialog->OnHideComplete.Add(std::move(onHideComplete));
  return true;
}

}  // namespace game::events::strip
