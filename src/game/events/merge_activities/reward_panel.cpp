/*
 * Shows what a chain pays and hands it over once. A slot calls Init or InitKey first, then reports
 * whether the chain's target exists. For a reward chain that report only arms the panel, and a tap
 * pays, either directly or after an advertisement. For a transition chain the report itself starts
 * the move to the next stage. The activity's list of given chains is what stops a second payment,
 * so both paths consult it before acting.
 */
#include "game/events/merge_activities/reward_panel.h"

#include "engine/core/class_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/content_fitter.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_group.h"
#include "game/events/merge_activities/event_game_field.h"
#include "game/events/merge_activities/key_item.h"
#include "game/events/merge_activities/merge_activity_dialog.h"
#include "game/events/merge_activities/minstrel_festival.h"
#include "game/events/merge_activities/slot_item.h"
#include "game/hud/rewards/reward_item.h"
#include "game/profile/advertising/advertising_manager.h"
#include "game/profile/user.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/ui/animation/transition.h"
#include "game/ui/buttons/purchase/advertising_state_visualizer.h"

namespace game::events {
namespace {

using hud::ChestReward::RewardItem;
using profile::TypeReward;

constexpr float kPopTime = 0.3f;
constexpr float kTakeMarkerScale = 0.46f;
constexpr float kTakeInterval = 0.1f;
constexpr float kKeyPanelHideDelay = 1;
// Above the dialog, and just above its row of slots.
constexpr int kViewsOrder = 16;
constexpr int kCreateItemFirstTextId = 865;

// None for the kinds that a panel does not show.
std::optional<float> GetViewScale(TypeReward type) {
  switch (type) {
    case TypeReward::Custom:
      return 0.55f;
    case TypeReward::Energy:
      return 0.6f;
    case TypeReward::Crystals:
      return 0.7f;
    default:
      return std::nullopt;
  }
}

// False when the chain has paid before.
bool ApplyRewards(MergeActivity& activity, int chainId, bool needUpdateLabels) {
  if (activity.CheckContainsInGivenChain(chainId)) return false;
  activity.AddGivenChain(chainId);
  profile::GrantRewards(activity.GetMergeActivitiesSettings()->GetChains().at(chainId)->GetRewards(), needUpdateLabels);
  return true;
}

}  // namespace

REGISTER_CLASS(RewardPanel);

void RewardPanel::Describe(Fields<RewardPanel>& fields) {
  fields.Required("_root", &RewardPanel::_root);
  fields.Required("_button", &RewardPanel::_button);
  fields.Required("_advertisingStateVisualizer", &RewardPanel::_advertisingStateVisualizer);
  fields.Required("_takeMarker", &RewardPanel::_takeMarker);
  fields.Required("_clapperboard", &RewardPanel::_clapperboard);
}

void RewardPanel::Init(Ref<SlotItem> slotItem, int chainId) {
  Bind(slotItem, chainId, slotItem->ChainData()->isAdvertising);
  BuildRewardItems();
  FreezeLayout();
}

void RewardPanel::InitKey(Ref<SlotItem> slotItem, int chainId) {
  // A key panel is bound as non-advertising whatever the chain's data says, because it is not paid
  // for by a tap.
  Bind(slotItem, chainId, false);
  // The key has to be under the root before FreezeLayout runs, or the bubble would be fitted
  // without it.
  _keyItem = Assets::Instantiate<KeyItem>("Dialogs/MergeActivity/MinstrelFestival/Key", _root);
  if (!_keyItem) return shell::Log::Assert("not found transition item");
  _keyItem->SetEnableOverrideSorting(false);
  FreezeLayout();
}

void RewardPanel::Bind(Ref<SlotItem> slotItem, int chainId, bool isAdvertising) {
  _slotItem = slotItem;
  _activity = slotItem->MergeActivityDialog()->GetMergeActivity();
  _chainId = chainId;
  _isAdvertising = isAdvertising;
  ListenTo(_button);
  _clapperboard->SetActive(isAdvertising);
  // Without an advertisement the visualizer is locked and its status fixed at true, so the state
  // of advertisements does not affect the button.
  _advertisingStateVisualizer->SetLockUpdateState(!isAdvertising);
  if (!isAdvertising) _advertisingStateVisualizer->SetStatus(true);
}

// The views are sorted relative to the dialog's own order, so they follow the dialog if it is
// placed higher or lower.
void RewardPanel::BuildRewardItems() {
  profile::Rewards pack;
  pack.rewards = _slotItem->ChainData()->GetRewards();
  const Ref<MergeActivityDialog> dialog = _slotItem->MergeActivityDialog();
  AddRewardViews(_rewardItems, pack, dialog->GetSortingLayer(), dialog->GetSortingOrder() + kViewsOrder,
                 [this](TypeReward type) { return CreateItem(type); });
}

Ref<RewardItem> RewardPanel::CreateItem(TypeReward type) {
  const std::optional<float> scale = GetViewScale(type);
  // A reward type without a scale is logged and yields a null view.
  if (!scale) {
    shell::Log::Assert("[RewardPanel] No view for {}", EnumName(type));
    return nullptr;
  }
  const Ref<RewardItem> view = RewardItem::Create(type, _root, RewardItem::kPanel);
  view->Node().SetLocalScale(*scale);
  view->Node().SetSiblingIndex(1);
  return view;
}

// The bubble is fitted once, so that it keeps its shape while its contents fly off.
void RewardPanel::FreezeLayout() {
  // The rebuild must come before the fitter and the group are disabled, since afterwards nothing
  // would size the bubble to its contents.
  Layout::RebuildNow(*_root);
  _root->Get<ContentFitter>()->SetEnabled(false);
  _root->Get<LayoutGroup>()->SetEnabled(false);
}

void RewardPanel::OnContainsCreatedItem(bool smoothly) {
  _isCreated = true;
  if (_isAdvertising) _advertisingStateVisualizer->UpdateState(true);
  // This runs before the marker test because it may give the key away. A key panel that has just
  // started the transition then has neither views nor a key, and shows no marker.
  TryAutoTakeReward();
  if (!_rewardItems.empty() || _keyItem) ShowTakeMarker(true, smoothly);
}

void RewardPanel::OnNotContainsCreatedItem(bool smoothly) {
  _isCreated = false;
  ShowTakeMarker(false, smoothly);
}

// Does nothing for other activities, for chains that are no transition and for chains already
// given.
void RewardPanel::TryAutoTakeReward() {
  const Ref<MinstrelFestival> festival = _activity.As<MinstrelFestival>();
  if (!festival || !_slotItem->ChainData()->isTransition || festival->CheckContainsInGivenChain(_chainId)) return;
  // The exchange hands the key to the dialog and leaves this panel without a reference to it. A
  // transition chain that also has rewards was set up through Init, so it passes a null key.
  _slotItem->MergeActivityDialog()->TransitionToNextStage(_chainId, std::exchange(_keyItem, nullptr));
  Hide(kKeyPanelHideDelay);
}

bool RewardPanel::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Interactable::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _button)) OnClick();
  return true;
}

void RewardPanel::OnClick() {
  // Taps that arrive after payment, such as those during the take animation, end here.
  if (_activity->CheckContainsInGivenChain(_chainId)) return;
  // Until the target exists, a tap only brings up a text bubble on the event's game field.
  if (!_isCreated)
    return _slotItem->MergeActivityDialog()->EventGameField()->CreateCustomBubble(kCreateItemFirstTextId);

  // A watched advertisement pays even if the dialog has gone meanwhile, and then moves the counters at once.
  const auto takeRewards = [activity = _activity, chainId = _chainId, panel = Ref<RewardPanel>(this)] {
    if (ApplyRewards(*activity, chainId, !panel) && panel) panel->PlayTakeAnimation();
  };
  if (!_isAdvertising) return takeRewards();
  if (!App().AdvertisingManager().IsRewardedAdReady()) return;
  // The callback is tied to the activity rather than to the panel, which lets it outlive the
  // dialog. The placement name ends in the activity's key, for example
  // take_reward_minstrel_festival.
  App().AdvertisingManager().ShowRewardedAd({_activity, takeRewards},
                                            fmt::format("take_reward_{}", _activity->GetVariant().key));
}

// The counters catch up with what was paid as the rewards leave the panel.
void RewardPanel::PlayTakeAnimation() {
  Player().WasChangeCrystalsCount(true);
  Player().WasChangeEnergyCount(true);
  if (_rewardItems.empty()) return;
  // All views share this one action, and the panel hides once each of them has reported back. The
  // start times are staggered by 0.1 s: 0, 0.1, 0.2 and so on.
  const Action taken = shell::AfterAll(_rewardItems.size(), {this, [this] { Hide(0); }});
  for (size_t i = 0; i < _rewardItems.size(); ++i) {
    _rewardItems[i]->PlayTakeAnimation(static_cast<float>(i) * kTakeInterval, taken);
  }
}

void RewardPanel::ShowTakeMarker(bool isShown, bool smoothly) {
  ui::Pop(isShown, smoothly, kPopTime).Scale(_takeMarkerLtd, _takeMarker, isShown ? kOne * kTakeMarkerScale : kZero);
}

// The hiding is always animated. It shrinks the root, and everything under it goes along.
void RewardPanel::Hide(float delay) {
  ui::Pop(false, true, kPopTime, delay).Scale(_scaleLtd, _root, kZero);
}

}  // namespace game::events
