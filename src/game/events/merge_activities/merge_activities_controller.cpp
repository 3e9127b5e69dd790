/*
 * Keeps the merge activities in one saved document and passes time, saving and spent energy on to
 * them. Lookups go through the list from GetMergeActivities, so its order decides which activity
 * is found first. Time and saving reach the whole list, while energy counts just for those in the
 * active state.
 */
#include "game/events/merge_activities/merge_activities_controller.h"

#include "engine/core/fields.h"
#include "game/profile/user.h"
#include "game/shell/log.h"

namespace game::events {

void MergeActivitiesController::Describe(Fields<MergeActivitiesController>& fields) {
  fields.Base<TimedDocument>();
  // These names are the stored keys, so a renamed one would no longer match an existing save.
  fields.Optional("summerHarvest", &MergeActivitiesController::summerHarvest);
  fields.Optional("craftsFair", &MergeActivitiesController::craftsFair);
  fields.Optional("minstrelFestival", &MergeActivitiesController::minstrelFestival);
}

Ref<MergeActivitiesController> MergeActivitiesController::Instance() {
  return InstanceOf<MergeActivitiesController>();
}

MergeActivitiesController::MergeActivitiesController()
    : ActivityDocument({.key = "merge_activities",
                        .reportName = "merge_activities",
                        .fields = FieldsOf<MergeActivitiesController>()}) {}

void MergeActivitiesController::Start() {
  // Start may run again for the same player. A second subscription would count 5 spent energy as
  // 10.
  if (_subscribedProfile.Get() == &Player()) return;
  _subscribedProfile = Player();
  Player().OnDecrementEnergy.Add({this, &MergeActivitiesController::OnDecrementEnergy});
}

void MergeActivitiesController::UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus) {
  for (const Ref<MergeActivity>& activity : GetMergeActivities()) activity->UpdateTime(deltaTime);
  // Raised after the activities have moved on, so listeners see their new state.
  OnUpdateTime.Raise(deltaTime, afterLoadGame, afterFocus);
}

void MergeActivitiesController::WhenWriting() {
  ActivityDocument::WhenWriting();
  for (const Ref<MergeActivity>& activity : GetMergeActivities()) activity->PrepareForSave();
}

void MergeActivitiesController::OnDecrementEnergy(int amount) {
  for (const Ref<MergeActivity>& activity : GetMergeActivities()) {
    if (activity->GetTypeState() != MergeActivity::TypeState::Active) continue;
    // Added before the rewards are tried, so that this spending already counts towards them.
    activity->decrementCountEnergy += amount;
    activity->TryGiveAdditionalRewards();
  }
}

std::array<Ref<MergeActivity>, 3> MergeActivitiesController::GetMergeActivities() const {
  return {*summerHarvest, *craftsFair, *minstrelFestival};
}

Ref<MergeActivity> MergeActivitiesController::GetMergeActivity(ui::TypeDialog type) const {
  for (const Ref<MergeActivity>& activity : GetMergeActivities()) {
    const MergeActivity::Variant& variant = activity->GetVariant();
    for (const ui::TypeDialog own :
         {variant.dialog, variant.aboutDialog, variant.infoDialog, variant.rewardDialog, variant.stickersDialog}) {
      // Any of the five will do: CraftsFairReward, for example, leads to the crafts fair through
      // its rewardDialog.
      if (own == type) return activity;
    }
  }
  shell::Log::Assert("[MergeActivitiesController] {} is not a dialog of a merge activity", EnumName(type));
  return nullptr;
}

Ref<MergeActivity> MergeActivitiesController::GetActiveMergeActivity() const {
  for (const Ref<MergeActivity>& activity : GetMergeActivities()) {
    // Stricter than the check for energy, which looks at the state alone. If several qualify, the
    // first in the list is given.
    if (activity->GetTypeState() == MergeActivity::TypeState::Active && activity->IsAvailable()) return activity;
  }
  return nullptr;
}

Ref<MergeActivitiesSettings> MergeActivitiesController::GetActiveMergeActivitiesSettings() const {
  const Ref<MergeActivity> activity = GetActiveMergeActivity();
  // No active activity means no settings, so callers must expect null.
  return activity ? activity->GetMergeActivitiesSettings() : nullptr;
}

}  // namespace game::events
