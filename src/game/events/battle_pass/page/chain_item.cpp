/*
 * Draws one row of the ladder, with a free and a paid reward, and handles taking them. ChainItem
 * holds the shared logic and asks its subclass whether the row is reached or taken and how to take
 * it; SimpleChainItem answers by level id, MainChainItem by the state of the main reward. What is
 * drawn as reached follows the level shown by the page, while IsOpen follows the pass, which may
 * be ahead. After a click the pass is changed first and the row redrawn from it.
 */
#include "game/events/battle_pass/page/chain_item.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/events/battle_pass/battle_pass.h"
#include "game/events/battle_pass/battle_pass_settings.h"
#include "game/events/battle_pass/page/battle_pass_event.h"
#include "game/events/battle_pass/page/chain_reward_item.h"
#include "game/ui/animation/transition.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::events {

namespace {

constexpr float kBadgeTime = 0.2f;
constexpr float kBadgeGrowDelay = 0.08f;
constexpr float kMarkerTime = 0.2f;
constexpr float kMarkTime = 0.4f;
constexpr float kMarkDelay = 0.2f;
constexpr float kLockDelay = 0.3f;
constexpr int kDescriptionOrder = 30;

}  // namespace

namespace Chain {

void ChainItem::Describe(Fields<ChainItem>& fields) {
  fields.Required("_freeRewardItem", &ChainItem::_freeRewardItem);
  fields.Required("_paidRewardItem", &ChainItem::_paidRewardItem);
}

void ChainItem::Init(Ref<BattlePassEvent> page, Ref<events::BattlePassChainSettings> settings) {
  // Stored first, because UpdateState at the end reaches the pass through the page.
  _battlePassEvent = page;
  _settings = settings;
  _freeRewardItem->Init(this);
  _paidRewardItem->Init(this);
  UpdateState(false, 0);
}

BattlePass& ChainItem::Pass() const {
  return *_battlePassEvent->BattlePass();
}

void ChainItem::UpdateState(bool smoothly, float delay, Action onComplete) {
  for (const Ref<RewardItem>& side : {_freeRewardItem, _paidRewardItem}) {
    const bool isLocked = !side->IsFree() && !Pass().GetIsGoldPassPurchased();
    const bool isTaken = IsTaken(side->IsFree());
    // The marker invites a tap, so it needs a reached level and a side that is neither locked nor
    // taken. A paid side without the golden pass never shows it.
    side->UpdateTakeMarker(IsReached() && !isLocked && !isTaken, smoothly, kMarkerTime, delay + kMarkDelay);
    side->UpdateChecker(ShowsChecksAndLock() && isTaken, smoothly, kMarkTime, delay + kMarkDelay);
    side->UpdateLock(ShowsChecksAndLock() && isLocked, smoothly, kMarkTime, delay + kLockDelay);
  }
  // Without animation the delay is ignored and the caller is told at once. Callers may leave the
  // action empty, so an empty one must be callable.
  if (!smoothly) return onComplete();
  // Not the marks' own completions: a reward taken meanwhile cancels those, and the page would wait for ever.
  Tween::DelayedCall(this, delay + kLockDelay + kMarkTime, onComplete);
}

bool ChainItem::OnClickRewardItem(RewardItem& rewardItem) {
  if (Dialogs().IsAnyDialogOpen()) return false;
  // Comes before the check for a taken reward and before Take, so a paid reward cannot be taken
  // without the golden pass.
  if (!rewardItem.IsFree() && !Pass().GetIsGoldPassPurchased()) {
    _battlePassEvent->OpenBattlePassGoldenPassDialog();
    return false;
  }
  if (IsTaken(rewardItem.IsFree())) return true;
  // Has to precede UpdateState, which reads IsTaken to choose between marker and check.
  Take(rewardItem.IsFree());
  rewardItem.PlayTakeRewardAnimation();
  UpdateState(true, 0);
  return true;
}

void ChainItem::PlayTakeAnimations(float delay, Action onComplete) {
  _freeRewardItem->PlayTakeAnimations(delay, {});
  // Both sides get the same delay, and only this one reports, so the page hears from a row once.
  _paidRewardItem->PlayTakeAnimations(delay, onComplete);
}

}  // namespace Chain

// ---- An ordinary level

REGISTER_CLASS(SimpleChainItem);

void SimpleChainItem::Describe(Fields<SimpleChainItem>& fields) {
  fields.Base<ChainItem>();
  fields.Required("_substrate", &SimpleChainItem::_substrate);
  fields.Required("_numberChainText", &SimpleChainItem::_numberChainText);
  fields.Required("_numberSubstarteCompleteImage", &SimpleChainItem::_numberSubstarteCompleteImage);
  fields.Required("_numberSubstarteLockImage", &SimpleChainItem::_numberSubstarteLockImage);
  fields.Required("_numberCanvas", &SimpleChainItem::_numberCanvas);
}

void SimpleChainItem::Init(Ref<BattlePassEvent> page, Ref<events::BattlePassChainSettings> settings) {
  // Needed before the base Init, whose UpdateState call lands in the override below and compares
  // this id.
  _chainId = page->BattlePass()->GetBattlePassSettings()->GetChainId(settings);
  _substrate->SetSprite(page->GetChainSubstrate());
  _numberChainText->SetText(std::to_string(_chainId + 1));
  ChainItem::Init(page, settings);
}

bool SimpleChainItem::IsOpen() const {
  return _chainId <= Pass().GetLastCompletedChainId(true);
}

bool SimpleChainItem::IsReached() const {
  // If the page shows level id 2 while the pass has completed id 3, row 3 is open but not yet
  // reached, until the page catches up.
  return _chainId < _battlePassEvent->CurrentChainId();
}

bool SimpleChainItem::IsTaken(bool isFree) const {
  return Pass().IsRewardTaken(_chainId, isFree);
}

void SimpleChainItem::Take(bool isFree) {
  Pass().TakeReward(_chainId, isFree);
}

void SimpleChainItem::SetSortingLayerAndOrder(std::string_view layer, int order) {
  _numberCanvas->SetLayerAndOrder(layer, order);
}

void SimpleChainItem::UpdateState(bool smoothly, float delay, Action onComplete) {
  // One badge goes as the other comes, and the incoming one starts 0.08 s later. Each has its own
  // tween.
  const auto setBadge = [&](Tween& ltd, Ref<Image> badge, bool isShown) {
    ui::Pop(isShown, smoothly, kBadgeTime, delay + (isShown ? kBadgeGrowDelay : 0))
        .Scale(ltd, badge, isShown ? kOne : kZero);
  };
  setBadge(_completeLtd, _numberSubstarteCompleteImage, IsReached());
  setBadge(_lockLtd, _numberSubstarteLockImage, !IsReached());
  ChainItem::UpdateState(smoothly, delay, onComplete);
}

// ---- The main level

REGISTER_CLASS(MainChainItem);

void MainChainItem::Describe(Fields<MainChainItem>& fields) {
  fields.Base<ChainItem>();
  fields.Required("_descriptionCanvas", &MainChainItem::_descriptionCanvas);
}

void MainChainItem::Init(Ref<BattlePassEvent> page, Ref<events::BattlePassChainSettings> settings) {
  ChainItem::Init(page, settings);
  // The main row also follows the points directly, without waiting for a climb of the page.
  Pass().OnChangeCurrentPoints.Add({this, [this] { UpdateState(true, 0); }});
}

bool MainChainItem::IsOpen() const {
  return Pass().IsAllSimpleChainsCompleted(true);
}

bool MainChainItem::IsReached() const {
  return Pass().IsFinalChainId(_battlePassEvent->CurrentChainId());
}

bool MainChainItem::IsTaken(bool isFree) const {
  return Pass().IsMainRewardTaken(isFree);
}

void MainChainItem::Take(bool isFree) {
  Pass().TakeMainReward(isFree);
}

void MainChainItem::SetSortingLayerAndOrder(std::string_view layer, int order) {
  // Raised above the order given to the row, which puts it over the page's fade.
  _descriptionCanvas->SetLayerAndOrder(layer, order + kDescriptionOrder);
}

}  // namespace game::events
