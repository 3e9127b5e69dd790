/*
 * Stages the opening of a won chest. Init takes the chest out of the race; once the dialog is
 * shown, the backdrop darkens and the chest flies in, opens, and sends its rewards out along a
 * curve, after which the player may collect them. Each step starts the next through its callback.
 * Hide can come at any point in this chain, so it checks whether the chest has arrived before
 * closing it.
 */
#include "game/tournaments/knights/knights_tournament_reward_dialog.h"

#include "engine/core/class_registry.h"
#include "game/hud/rewards/reward_item.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/text/text_manager.h"
#include "game/tournaments/knights/knights_tournament_chest.h"
#include "game/ui/decorations/objects_on_curve.h"
#include "game/ui/effects/fade.h"
#include "game/ui/widgets/text_animated.h"

namespace game::tournaments {
namespace {

using hud::ChestReward::RewardItem;

constexpr int kHeaderText = 11007;

// Above the dialog's own order.
constexpr int kConfettiOrder = 5;
constexpr int kRewardsOrder = 100;
// Above the rewards, which therefore come out from behind the chest.
constexpr int kChestOrder = 150;

constexpr float kBackdropIntensity = 0.85f;
constexpr float kBackdropTime = 0.4f;
// A single reward is shown larger, as it has the whole curve to itself.
constexpr float kLoneRewardScale = 2.5f;
constexpr float kRewardScale = 1.8f;
constexpr float kRewardFlightTime = 0.3f;
constexpr float kRewardInterval = 0.1f;
constexpr float kCurveAngle = -90;
constexpr float kCurveLength = 0.2f;

}  // namespace

REGISTER_CLASS(KnightsTournamentRewardDialog);

void KnightsTournamentRewardDialog::Describe(Fields<KnightsTournamentRewardDialog>& fields) {
  fields.Base<CelebrationDialog>();
  fields.Required("_fade", &KnightsTournamentRewardDialog::_fade);
  fields.Required("_objectsOnCurve", &KnightsTournamentRewardDialog::_objectsOnCurve);
  fields.Required("_chestDummy", &KnightsTournamentRewardDialog::_chestDummy);
}

void KnightsTournamentRewardDialog::Init(Ref<KnightsTournamentChest> chest) {
  _knightsTournamentChest = chest;
  chest->ForgeTrack();
  // Marks the chest as won, which also makes UpdateChests in the race dialog pass over it, so the
  // two dialogs do not both move it.
  chest->DisableInteractable();
  chest->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kChestOrder);
  _fade->Init();
  _header->SetText(shell::GetText(kHeaderText));
  InitDecoration(kConfettiOrder);
}

void KnightsTournamentRewardDialog::OnChangeCanvasSize() {
  CoverScene(_fade->Node());
  CelebrationDialog::OnChangeCanvasSize();
}

void KnightsTournamentRewardDialog::OnShownComplete() {
  // The dialog may have begun to close before it was fully shown, or the chest may be gone. In
  // either case nothing is started.
  if (_isClosing || !_knightsTournamentChest) return;
  // The views are made before the flight, hidden, so that they are ready when the chest opens.
  hud::ChestReward::AddRewardViews(_rewardItems, _knightsTournamentChest->Rewards(), GetSortingLayer(),
                                   GetSortingOrder() + kRewardsOrder,
                                   [this](profile::TypeReward type) { return CreateItem(type); });
  _fade->EnableFade(kBackdropIntensity, kBackdropTime);
  _knightsTournamentChest->FlyTo(_chestDummy, {this, &KnightsTournamentRewardDialog::OpenChest});
}

Ref<RewardItem> KnightsTournamentRewardDialog::CreateItem(profile::TypeReward type) {
  // Null for a reward that is not a prize kind; no view is created for it.
  if (!hud::ChestReward::IsPrizeKind(type)) return nullptr;
  const Ref<RewardItem> view = RewardItem::Create(type, _objectsOnCurve->Node(), RewardItem::kDialog);
  // All views start from the same point, and FlyRewardsOut spreads them from there.
  view->SetLocalPosition(kZero);
  view->Hide(false);
  return view;
}

void KnightsTournamentRewardDialog::OpenChest() {
  StartCelebration();
  _knightsTournamentChest->OpenBox({this, &KnightsTournamentRewardDialog::FlyRewardsOut});
}

void KnightsTournamentRewardDialog::FlyRewardsOut() {
  // Collecting is offered when every view has landed, so each flight below must report once.
  const Action onArrival = shell::AfterAll(_rewardItems.size(), {this, [this] { OfferToCollect(); }});
  const auto count = static_cast<int>(_rewardItems.size());
  const Vec2 scale = kOne * (count < 2 ? kLoneRewardScale : kRewardScale);
  for (int i = 0; const Ref<RewardItem>& view : _rewardItems) {
    // The rewards leave one after another. Three of them start after 0, 0.1 and 0.2 seconds, at a
    // scale of 1.8, and the last lands after 0.5. The easing carries each a little past its goal
    // and back.
    const float delay = kRewardInterval * static_cast<float>(i);
    view->PlayParticleSystem();
    view->SetAlpha(1, kRewardFlightTime, delay, {}, Ease::OutBack);
    view->SetScale(scale, kRewardFlightTime, delay, {}, Ease::OutBack);
    view->MoveCurveToLocalPosition(_objectsOnCurve->GetLocalPosition(count, i++), kRewardFlightTime, delay, onArrival,
                                   kCurveAngle, kCurveLength, Ease::OutBack);
  }
}

void KnightsTournamentRewardDialog::PlayTakeRewards(Action onComplete) {
  hud::ChestReward::PlayTakeAnimations(_rewardItems, std::move(onComplete));
}

bool KnightsTournamentRewardDialog::Hide(bool needRemove) {
  // A second call changes nothing and still returns true. The flag also stops OnShownComplete from
  // starting the show late.
  if (std::exchange(_isClosing, true)) return true;
  SetWillBeHide(true);
  EndCelebration();
  // Shared by both ways out: run after the lid has closed, or at once when there is no chest here
  // to close.
  const auto leave = [this, needRemove] {
    _fade->DisableFade(kBackdropTime);
    Dialog::Hide(needRemove);
  };
  // Until the chest has flown in, it belongs to the race dialog and may go with it.
  if (_knightsTournamentChest && _knightsTournamentChest->Node().IsChildOf(Node())) {
    _knightsTournamentChest->CloseBox({this, leave});
  } else {
    leave();
  }
  return true;
}

}  // namespace game::tournaments
