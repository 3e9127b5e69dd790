/*
 * Sums the taken and total stickers over the album's groups and drives the label, the bar and the
 * gift's check mark from those two numbers. The sums are made afresh on each update instead of
 * being kept, so the panel cannot drift from the saved state. Init draws once without animation
 * and then listens to the activity, whose event repeats the update with animation. A full count
 * leads from the same update straight to paying the gift.
 */
#include "game/side_events/stickers/stickers_progress_panel.h"

#include "engine/core/class_registry.h"
#include "game/events/merge_activities/merge_activity.h"
#include "game/hud/rewards/tile_helpers.h"
#include "game/shell/helpers/common_functions.h"
#include "game/ui/animation/transition.h"
#include "game/ui/widgets/progress/progress_filled_rounded.h"
#include "game/ui/widgets/progress/progress_label.h"

namespace game::side_events {
namespace {

constexpr float kCheckerScale = 0.7f;
constexpr float kCheckerTime = 0.4f;
constexpr float kProgressTime = 0.4f;

}  // namespace

using MergeActivityStickers::GiftItem;

REGISTER_CLASS_AS(GiftItem, "MergeActivityStickers.GiftItem");
REGISTER_CLASS(StickersProgressPanel);

void GiftItem::Describe(Fields<GiftItem>& fields) {
  fields.Required("_checker", &GiftItem::_checker);
  fields.Required("_icon", &GiftItem::_icon);
}

void GiftItem::ShowChecker(bool smoothly) {
  // Showing and hiding share one tween handle, and the shown size is 0.7 of full scale, not 1.
  ui::Pop(true, smoothly, kCheckerTime).Scale(_scaleCheckerLtd, _checker, kOne * kCheckerScale);
}

void GiftItem::HideChecker(bool smoothly) {
  ui::Pop(false, smoothly, kCheckerTime).Scale(_scaleCheckerLtd, _checker, kZero);
}

void GiftItem::PlayTakeRewardAnimation(float delay, Action onComplete) {
  hud::TakeFlight::Play(_icon, delay, std::move(onComplete));
}

void StickersProgressPanel::Describe(Fields<StickersProgressPanel>& fields) {
  fields.Required("_progressFilled", &StickersProgressPanel::_progressFilled);
  fields.Required("_progressLabel", &StickersProgressPanel::_progressLabel);
  fields.Required("_finalGiftItem", &StickersProgressPanel::_finalGiftItem);
}

// The mode must belong to a merge activity, since the activity is used without a null check.
void StickersProgressPanel::Init(Stickers::TypeMode mode) {
  _typeMode = mode;
  // This first update can already pay the gift, if the album is full but the activity has not yet
  // recorded the payment.
  UpdateProgress(false);
  GetMergeActivity()->OnTakeSticker.Add({this, &StickersProgressPanel::OnTakeSticker});
}

void StickersProgressPanel::UpdateProgress(bool smoothly) {
  int taken = 0;
  int total = 0;
  for (const Ref<merge::MergeSettings>& group : Stickers::GroupsOf(_typeMode)) {
    taken += Stickers::CountTaken(_typeMode, *group);
    total += static_cast<int>(group->GetAllItemSettings().size());
  }
  _progressLabel->SetProgress(taken, total, smoothly, kProgressTime, 0, {}, {}, Ease::OutExpo);
  _progressFilled->SetProgress(shell::CommonFunctions::CalculateProgress(taken, total), smoothly, kProgressTime, 0, {},
                               Ease::OutExpo);
  // For example, 11 of 12 hides the check mark and stops here; 12 of 12 shows it and goes on to
  // the gift.
  if (taken < total) return _finalGiftItem->HideChecker(smoothly);
  _finalGiftItem->ShowChecker(smoothly);
  TakeFinalReward();
}

void StickersProgressPanel::TakeFinalReward() {
  const Ref<events::MergeActivity> activity = GetMergeActivity();
  // Updates may repeat with a full album, so this flag is what keeps the gift from being paid
  // twice.
  if (activity->GetWasTakenFinalRewardForStickers()) return;
  if (const auto reward = activity->GetMergeActivitiesSettings()->GetStickersRewardForAllGroup()) reward->Grant();
  // The flag is set even when the settings hold no reward, and before the animation, which
  // therefore decides nothing.
  activity->SetWasTakenFinalRewardForStickers(true);
  _finalGiftItem->PlayTakeRewardAnimation(0);
}

}  // namespace game::side_events
