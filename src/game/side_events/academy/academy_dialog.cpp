/*
 * Shows the academy's series of orders with its three gifts, and replays the progress made since
 * the dialog was last opened. Init copies the academy's two counters, builds the gifts and the
 * orders, and pays what is earned. The walk then runs on the copies alone: OnShownComplete starts
 * it, and UpdateStay takes one stretch at a time, called again when the progress bar arrives or
 * when the dialog returns from presenting a gift. CompleteWalk ends it and lets input through.
 * Hide(false) only steps aside for a gift; Hide(true) closes for good, and also disables an
 * academy that has finished.
 */
#include "game/side_events/academy/academy_dialog.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/input/input.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/hud/rewards/chest_reward_dialog.h"
#include "game/orders/strip/academy_controller.h"
#include "game/orders/strip/academy_item.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/user.h"
#include "game/shell/helpers/particle_system_extensions.h"
#include "game/shell/helpers/scroll_rect_extensions.h"
#include "game/shell/log.h"
#include "game/side_events/academy/academy.h"
#include "game/side_events/academy/academy_gift_item.h"
#include "game/side_events/academy/academy_reward_panel.h"
#include "game/side_events/academy/academy_sub_task_item.h"
#include "game/side_events/academy/academy_tasks_item.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/widgets/progress/progress_filled_rounded.h"
#include "game/ui/widgets/progress/progress_label.h"
#include "game/ui/widgets/timers/activity_timer.h"

namespace game::side_events {
namespace {

constexpr std::string_view kGiftPath = "Dialogs/Academy/GiftItem";
constexpr std::string_view kFinalGiftPath = "Dialogs/Academy/GiftFinalItem";
constexpr std::string_view kRewardsPanelPath = "Dialogs/Academy/RewardsPanel";

constexpr float kScrollTime = 2;
constexpr float kProgressTime = 0.4f;
// Multiplied by an order's place in the whole series, not in the stretch being walked: place 10
// gets 1.0.
constexpr float kTaskInterval = 0.1f;
constexpr float kParticlesCut = 0.4f;

}  // namespace

REGISTER_CLASS(AcademyDialog);

void AcademyDialog::Describe(Fields<AcademyDialog>& fields) {
  fields.Base<ClosableDialog>();
  fields.Required("_activityTimer", &AcademyDialog::_activityTimer);
  fields.Required("_rewardsContainer", &AcademyDialog::_rewardsContainer);
  fields.Required("_finalRewardsContainer", &AcademyDialog::_finalRewardsContainer);
  fields.Required("_progressFilledRounded", &AcademyDialog::_progressFilledRounded);
  fields.Required("_progressLabel", &AcademyDialog::_progressLabel);
  fields.Required("_scrollRect", &AcademyDialog::_scrollRect);
  fields.Required("_academyTasksItemPrefab", &AcademyDialog::_academyTasksItemPrefab);
  fields.Required("_academySubTaskItemPrefab", &AcademyDialog::_academySubTaskItemPrefab);
}

// A finished academy still counts as active here, because only DisableMode, called on closing,
// takes it out of that state.
bool AcademyDialog::CanOpenAlone() const {
  return Player().Academy().IsActive();
}

// The order of steps matters. The gifts are built before any is paid, so that those about to be
// paid still look unreceived and the walk can present them; paying also reads its packs from the
// gift items. The academy's stored count is moved up only after the copies were taken, since
// otherwise the walk would have no distance to cover.
void AcademyDialog::Init() {
  Academy& academy = Player().Academy();
  _currentTaskIndex = academy.currentTaskIndex;
  _lastTaskIndex = academy.lastTaskIndex;
  BuildGifts();
  BuildTasks();
  UpdateProgress(_lastTaskIndex, false);
  TryApplyRewards();
  // The progress counts as shown from this moment, even if the dialog is closed before the walk
  // ends.
  academy.SetLastTaskIndex(_currentTaskIndex);
  academy.SetNeedOpenForceDialog(false);
}

// Gifts must be added in the order of their numbers, because GetGiftByIndex finds gift n at place
// n - 1.
void AcademyDialog::BuildGifts() {
  const Academy& academy = Player().Academy();
  for (int index = 1; index <= Academy::kFinalGift; ++index) {
    const auto gift = index == Academy::kFinalGift
                          ? Assets::Instantiate<AcademyGiftItem>(kFinalGiftPath, _finalRewardsContainer)
                          : Assets::Instantiate<AcademyGiftItem>(kGiftPath, _rewardsContainer);
    gift->Init(this, academy.GetRewardSettingsByRewardIndex(index));
    // Gifts paid on an earlier occasion get their check mark at once, without animation.
    if (index <= academy.indexReceivedReward) gift->UpdateState(true, false);
    _academyGiftItems.push_back(gift);
  }
}

void AcademyDialog::BuildTasks() {
  for (const auto& task : Player().Academy().GetTasks()) {
    _academyTasksItems.push_back(Instantiate(_academyTasksItemPrefab, _scrollRect->Content()));
    _academyTasksItems.back()->Init(*this, task);
  }
  _scrollRect->SetHorizontalNormalizedPosition(0);
}

// Pays by the completed count, not by what the walk has reached. With 12 orders completed and one
// gift paid, only gift 2 is due, as the points are 5, 10 and 15.
void AcademyDialog::TryApplyRewards() {
  Academy& academy = Player().Academy();
  for (const int index : academy.GetAvailableRewardIndexForTake(true)) {
    // The list in the loop is a copy, so raising the index here does not disturb it. Doing so for
    // gift 3 also finishes the run, which Hide(true) later acts on.
    academy.SetIndexReceivedReward(index);
    // The chest dialog that presents the gift brings the counters up as it leaves.
    profile::GrantRewards(GetGiftByIndex(index)->RewardSettings()->rewards, false);
  }
}

void AcademyDialog::Tick() {
  ClosableDialog::Tick();
  _activityTimer->SetTime(std::max(0.0, Player().Academy().time));
  const bool isListPressed =
      Input::WasPointerPressed() && _scrollRect->Node().WorldRect().Contains(Input::PointerWorldPosition());
  // Touching the list stops the automatic scrolling, so that the player's hand takes over. During
  // the walk the scrolling cannot be interrupted.
  if (_wasCompleted && isListPressed) _scrollLtd.Cancel();
}

// Refuses clicks until the walk is over, so that nobody can close the dialog or open a gift's
// panel halfway through it.
bool AcademyDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  return _wasCompleted && ClosableDialog::GameObjectClickHandler(selectedObj);
}

bool AcademyDialog::Hide(bool needRemove) {
  // A second call while the dialog is leaving would otherwise open the end announcement twice.
  if (StateDialog() == ui::StateDialog::Hiding) return false;
  shell::ParticleSystemExtensions::StopAllParticleSystems(this, kParticlesCut);
  // Stepping aside for a gift must not end the academy, even if paying the last gift has already
  // finished it.
  if (!needRemove) return ClosableDialog::Hide(false);

  Academy& academy = Player().Academy();
  const auto controller = Strip().AcademyController();
  if (academy.typeState == Academy::TypeState::Finished) {
    controller->OpenAcademyEndInfoDialog(0);
    academy.DisableMode();
  } else if (const auto button = controller->AcademyItem()) {
    // An academy that goes on keeps its button in the strip, which is brought up to date here. A
    // missing button is reported only while the academy is active.
    button->UpdateState();
  } else if (academy.IsActive()) {
    shell::Log::Assert("[AcademyDialog] The strip has no academy button");
  }
  return ClosableDialog::Hide(true);
}

// ---- The walk

void AcademyDialog::OnShownComplete() {
  shell::ParticleSystemExtensions::PlayAllParticleSystems(this);
  // Without a stretch to walk, UpdateStay scrolls nowhere, so the list is brought to the present
  // order here.
  if (_lastTaskIndex == _currentTaskIndex) FocusToTaskItem(_lastTaskIndex);
  UpdateStay();
}

// Walks one stretch and arranges for its own next call. From 3 to 12, the first call goes to 5 and
// presents gift 1, the second goes to 10 and presents gift 2, and the third goes to 12, short of
// 15, so it calls itself again and finds nothing left to do.
void AcademyDialog::UpdateStay() {
  if (WillBeHide()) return;
  const std::vector<int> points = Academy::GetRewardPoints();
  const int start = _lastTaskIndex;
  // The first point strictly above the start, so that a walk resuming at 5 aims for 10 and does
  // not present gift 1 again.
  const auto nextPoint = std::ranges::upper_bound(points, start);
  if (start >= _currentTaskIndex || nextPoint == points.end()) return CompleteWalk();

  // Moved before the animations start, so that whatever calls UpdateStay next continues from the
  // end of this stretch.
  _lastTaskIndex = std::min(_currentTaskIndex, *nextPoint);
  UpdateStayTaskItem(start, _lastTaskIndex);
  FocusToTaskItem(_lastTaskIndex);
  if (_lastTaskIndex < *nextPoint) return UpdateProgress(_lastTaskIndex, true, {this, &AcademyDialog::UpdateStay});

  // The gift's number is the point's place plus one: 10 stands at place 1 and belongs to gift 2.
  // The reward dialog opens only if this one agrees to step aside.
  const auto presentGift = [this, gift = static_cast<int>(nextPoint - points.begin()) + 1] {
    if (Hide(false)) OpenRewardDialog(gift, {this, &AcademyDialog::ReturnFromRewardDialog});
  };
  UpdateProgress(_lastTaskIndex, true, {this, presentGift});
}

// The last place is included, because a count of n completed orders is also the place of the order
// in play. At 15 of 15 there is no such order, and the bound on the list stops the loop.
void AcademyDialog::UpdateStayTaskItem(int first, int last) {
  for (int i = std::max(first, 0); i <= last && i < std::ssize(_academyTasksItems); ++i) {
    _academyTasksItems[static_cast<size_t>(i)]->UpdateStay(true, static_cast<float>(i) * kTaskInterval);
  }
}

// The label and the bar run for the same time with the same easing. Only the bar carries the
// callback, so the walk goes on once and not twice.
void AcademyDialog::UpdateProgress(int count, bool smoothly, Action onComplete) {
  const Academy& academy = Player().Academy();
  _progressLabel->SetProgress(count, academy.GetCountTasks(), smoothly, kProgressTime, 0, {}, {}, Ease::OutExpo);
  _progressFilledRounded->SetProgress(academy.GetProgressAt(count), smoothly, kProgressTime, 0, std::move(onComplete),
                                      Ease::OutExpo);
}

void AcademyDialog::FocusToTaskItem(int index) {
  if (_academyTasksItems.empty()) return shell::Log::Assert("[AcademyDialog] No order to scroll to");
  // When the series is complete the index is one past the end: 15 of 15 becomes place 14, the last
  // order.
  const size_t place = std::min(static_cast<size_t>(index), _academyTasksItems.size() - 1);
  _scrollLtd.Cancel();
  _scrollLtd = shell::ScrollRectExtensions::ScrollToItem(_scrollRect, _academyTasksItems[place]->Node(), kScrollTime,
                                                         {}, Ease::OutQuart);
}

void AcademyDialog::OpenRewardDialog(int rewardIndex, Action onComplete) {
  const auto dialog = Dialogs().CreateDialog(ui::TypeDialog::ChestReward).As<hud::ChestRewardDialog>();
  // The gift has been paid already; without its presentation the walk goes on.
  if (!dialog) return onComplete();
  const Ref<profile::Rewards> pack = GetGiftByIndex(rewardIndex)->RewardSettings();
  if (rewardIndex == Academy::kFinalGift) {
    dialog->InitAcademyFinalReward({pack}, rewardIndex);
  } else {
    dialog->InitAcademyMediumReward({pack}, rewardIndex);
  }
  dialog->OnHideComplete.Add(std::move(onComplete));
  dialog->Show(0);
}

// The place has to be tested as well as the gifts. All of them are paid in Init, so on a walk from
// 3 to 15 they already count as taken while gift 1 is being presented. Until the walk has arrived,
// the dialog shows itself again and OnShownComplete resumes it.
void AcademyDialog::ReturnFromRewardDialog() {
  if (_lastTaskIndex == _currentTaskIndex && Player().Academy().IsAllRewardTakes()) {
    Hide(true);
  } else {
    Show(0);
  }
}

void AcademyDialog::CompleteWalk() {
  _wasCompleted = true;
  // With every gift taken there is nothing more to do here, so the dialog closes itself, and its
  // Hide ends the finished run.
  if (Player().Academy().IsAllRewardTakes()) Hide(true);
}

// ---- A gift's contents

void AcademyDialog::OpenRewardsPanel(const AcademyGiftItem& gift) {
  if (_rewardsPanel) return;
  _rewardsPanel = Assets::Instantiate<AcademyRewardPanel>(kRewardsPanelPath, gift.Dummy());
  _rewardsPanel->Init(this, *gift.RewardSettings());
  // Puts the panel in its hidden state first, so that Show has something to bring in.
  _rewardsPanel->Hide(false);
  _rewardsPanel->Show(true);
}

// Needs an open panel. Its node is destroyed only once the hiding is done, so that the panel can
// be seen to leave.
void AcademyDialog::RemoveRewardsPanel() {
  _rewardsPanel->Hide(true, {this, [this] { Destroy(_rewardsPanel->Node()); }});
}

}  // namespace game::side_events
