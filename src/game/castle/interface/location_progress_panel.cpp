/*
 * Turns the building state of the location into a percentage, a filled bar and a row of gifts.
 * Builds refresh these in place, while the end of a location's creation replaces the row with
 * gifts for the current rewards. Gifts call back here when tapped, and one rewards panel at most
 * is held for them.
 */
#include "game/castle/interface/location_progress_panel.h"

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "game/castle/interface/gift_item.h"
#include "game/castle/interface/rewards_panel.h"
#include "game/castle/locations/locations_controller.h"
#include "game/profile/rewards/rewards.h"
#include "game/shell/log.h"
#include "game/ui/widgets/progress/progress_filled_rounded.h"
#include "game/ui/widgets/progress/progress_label.h"

namespace game::castle {
namespace {

constexpr std::string_view kGiftPath = "Scene/Screens/Main/Interface/LocationProgressPanel/GiftItem";
constexpr std::string_view kRewardsPanelPath = "Scene/Screens/Main/Interface/LocationProgressPanel/RewardsPanel";

}  // namespace

REGISTER_CLASS(LocationProgressPanel);

void LocationProgressPanel::Describe(Fields<LocationProgressPanel>& fields) {
  fields.Base<HudPanel>();
  fields.Required("_progressFilled", &LocationProgressPanel::_progressFilled);
  fields.Required("_progressLabel", &LocationProgressPanel::_progressLabel);
  fields.Required("_rewardsContainer", &LocationProgressPanel::_rewardsContainer);
  fields.Required("_finalGiftItem", &LocationProgressPanel::_finalGiftItem);
  fields.Required("_castleIcon", &LocationProgressPanel::_castleIcon);
}

void LocationProgressPanel::Init() {
  // The events pass different arguments, and none is needed: each update reads the state afresh
  // from the controller.
  const auto update = [this](auto...) { UpdateProgress(true); };
  Locations()._OnAllActionAfterBuildObjectComplete.Add({this, update});
  Locations()._OnAllActionAfterBuildPersonObjectComplete.Add({this, update});
  Locations()._OnStartCreateLocation.Add({this, update});
  Locations()._OnEndCreateLocation.Add({this, &LocationProgressPanel::RebuildRewards});
  BuildGifts();
}

void LocationProgressPanel::BuildGifts() {
  for (const Ref<profile::Rewards>& pack : Locations().GetRewards()) {
    _giftItems.push_back(Assets::Instantiate<GiftItem>(kGiftPath, _rewardsContainer));
    _giftItems.back()->Init(this, pack, false);
  }
  // The final gift is a bound field and not one of the created items, so a rebuild only gives it
  // new rewards.
  _finalGiftItem->Init(this, Locations().GetFinalRewards(), true);
  // New gifts take their state at once, without playing the received animation for rewards
  // collected earlier.
  UpdateProgress(false);
}

void LocationProgressPanel::RebuildRewards() {
  for (const Ref<GiftItem>& gift : _giftItems) Destroy(Ref<SceneObject>(gift->Node()));
  // BuildGifts appends to this list, so destroyed gifts must be dropped before it runs.
  _giftItems.clear();
  BuildGifts();
}

void LocationProgressPanel::UpdateProgress(bool smoothly) {
  const int percent = ToInt(Locations().GetProgressBuiltObjectsInLocation() * 100);
  _progressLabel->SetProgress(percent, smoothly, kRunTime, 0, "", "%", {}, {}, Ease::OutExpo);

  const auto built = static_cast<float>(Locations().GetCountBuiltObjectsInLocation());
  const auto total = static_cast<float>(Locations().GetCountObjectsInLocation());
  // The counts are floats to keep the fraction: 3 of 12 objects fill 0.25 of the bar, where whole
  // numbers would give 0. A location without objects shows an empty bar instead of dividing by
  // zero.
  _progressFilled->SetProgress(total > 0 ? built / total : 0, smoothly, kRunTime, 0, {}, Ease::OutExpo);
  UpdateRewards(smoothly);
}

void LocationProgressPanel::UpdateRewards(bool smoothly) {
  for (const Ref<GiftItem>& gift : _giftItems) gift->UpdateState(smoothly);
  _finalGiftItem->UpdateState(smoothly);
}

Ref<GiftItem> LocationProgressPanel::GetGiftItemByRewards(Ref<profile::Rewards> rewards) const {
  for (const Ref<GiftItem>& gift : _giftItems) {
    // The match is made on the reference, so the caller must pass the same rewards object the gift
    // was given.
    if (gift->Rewards() == rewards) return gift;
  }
  if (_finalGiftItem->Rewards() == rewards) return _finalGiftItem;
  shell::Log::Assert("[LocationProgressPanel] No gift holds these rewards");
  return nullptr;
}

void LocationProgressPanel::OpenRewardsPanel(const GiftItem& gift) {
  if (_rewardsPanel) return;
  // The dummy is the parent because it keeps its full size when the gift's root has shrunk, as
  // happens to a received final gift that is opened again.
  _rewardsPanel = Assets::Instantiate<RewardsPanel>(kRewardsPanelPath, gift.Dummy());
  _rewardsPanel->Node().SetLocalPosition(kZero);
  _rewardsPanel->Init(this, gift.Rewards());
  // Hiding at once sets the starting state for the smooth show that follows.
  _rewardsPanel->Hide(false);
  _rewardsPanel->Show(true);
}

void LocationProgressPanel::RemoveRewardsPanel() {
  if (!_rewardsPanel) return shell::Log::Assert("[LocationProgressPanel] No rewards panel is open");
  // The panel is destroyed only after its hide ends. Until then the field still holds it, so a tap
  // on another gift opens nothing.
  _rewardsPanel->Hide(true, Unowned([panel = _rewardsPanel] { Destroy(Ref<SceneObject>(panel->Node())); }));
}

}  // namespace game::castle
