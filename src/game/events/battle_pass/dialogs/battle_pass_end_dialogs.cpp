/*
 * Closes a finished season in up to two dialogs. The first pays what was earned and not taken. If
 * the player deserves the closing offer, hiding it opens the second, which sells the golden pass
 * for the golden rewards missed. Both fill their tiles through InitRewards and pay through
 * TakeRewards, from a list fixed on opening. Declining the offer leads to a confirmation that can
 * open it again with the same list.
 */
#include "game/events/battle_pass/dialogs/battle_pass_end_dialogs.h"

#include <algorithm>
#include <array>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_element.h"
#include "game/hud/rewards/reward_tiles.h"
#include "game/profile/rewards/rewards.h"
#include "game/shell/text/text_extensions.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/common/confirmation_dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::events {

using hud::DailyTasksEnd::RewardItem;

namespace {

constexpr std::string_view kTilesFolder = "Dialogs/BattlePassActivities/RewardItems/";
constexpr size_t kTilesInRow = 5;
// By the number of rows; more than that scroll.
constexpr std::array<float, 6> kListHeights{0, 162, 307, 454, 597, 745};
constexpr float kNextDialogDelay = 0.4f;

constexpr int kCloseText = 529;
constexpr int kTakeText = 863;
constexpr int kGiveUpHeaderText = 655;
constexpr int kGiveUpBodyText = 557;
constexpr int kGiveUpText = 885;
constexpr int kBackToOfferText = 658;

}  // namespace

void BattlePassEndDialog::Describe(Fields<BattlePassEndDialog>& fields) {
  fields.Base<BattlePassDialog>();
  fields.Required("_scrollRectLayoutElement", &BattlePassEndDialog::_scrollRectLayoutElement);
  fields.Required("_container", &BattlePassEndDialog::_container);
}

void BattlePassEndDialog::InitRewards(Ref<BattlePass> battlePass, BattlePass::RewardList rewardSettings) {
  InitSeason(battlePass);
  _rewardSettings = std::move(rewardSettings);
  _rewardItems = RewardItem::CreateList(_rewardSettings, _container, kTilesFolder);
  // Rounds up: 11 tiles make (11 + 4) / 5 = 3 rows, and so a height of 454. From 5 rows on, the
  // height stays at 745.
  const size_t rows = (_rewardItems.size() + kTilesInRow - 1) / kTilesInRow;
  _scrollRectLayoutElement->SetPreferredHeight(kListHeights[std::min(rows, kListHeights.size() - 1)]);
  // With no rewards the list is hidden and just the text remains.
  _scrollRectLayoutElement->Node().SetActive(rows > 0);
  Layout::RebuildNow(*_container);
}

void BattlePassEndDialog::TakeRewards() {
  // Set before paying, as the dialog stays on screen until the tiles have finished their
  // animation.
  SetWillBeHide(true);
  profile::GrantRewards(_rewardSettings);
  _battlePass->TryDisable();
  RewardItem::PlayTakeRewardAnimations(_rewardItems, {this, [this] { Hide(true); }});
}

// ---- What is still owed

REGISTER_CLASS(BattlePassAvailableRewardDialog);

void BattlePassAvailableRewardDialog::Describe(Fields<BattlePassAvailableRewardDialog>& fields) {
  fields.Base<BattlePassEndDialog>();
  fields.Required("_bodyText", &BattlePassAvailableRewardDialog::_bodyText);
  fields.Required("_takeButton", &BattlePassAvailableRewardDialog::_takeButton);
}

void BattlePassAvailableRewardDialog::Init(Ref<BattlePass> battlePass, BattlePass::RewardList rewardSettings) {
  const BattlePass::Variant& season = battlePass->GetVariant();
  // The texts are chosen before the list is moved into InitRewards, as it cannot be relied on
  // after that.
  shell::SetLocalizedText(_bodyText, rewardSettings.empty() ? season.endTextId : season.endRewardsTextId);
  shell::SetLocalizedText(_takeButton->Text(), rewardSettings.empty() ? kCloseText : kTakeText);
  InitRewards(battlePass, std::move(rewardSettings));
  // Left unset for an owner of the golden pass or a player who did not get far enough, and then no
  // offer follows.
  if (battlePass->DeservesClosingOffer()) _offerRewards = battlePass->GetAvailablePaidRewardSettings();
  ListenTo(_takeButton);
}

bool BattlePassAvailableRewardDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _takeButton)) TakeRewards();
  return true;
}

void BattlePassAvailableRewardDialog::WhenHiding() {
  if (_offerRewards) BattlePassGoldenPassOfferDialog::Open(_battlePass, *_offerRewards, kNextDialogDelay);
  // TakeRewards has already done this by the time it hides the dialog. The call here covers a
  // dialog that is closed in another way.
  _battlePass->TryDisable();
}

// ---- The closing offer

REGISTER_CLASS(BattlePassGoldenPassOfferDialog);

void BattlePassGoldenPassOfferDialog::Describe(Fields<BattlePassGoldenPassOfferDialog>& fields) {
  fields.Base<BattlePassEndDialog>();
  fields.Required("_buyButton", &BattlePassGoldenPassOfferDialog::_buyButton);
  fields.Required("_continueButton", &BattlePassGoldenPassOfferDialog::_continueButton);
}

void BattlePassGoldenPassOfferDialog::Open(Ref<BattlePass> battlePass, const BattlePass::RewardList& rewardSettings,
                                           float delay) {
  // The variant names the dialog to open, so a season brings its own look to the shared class.
  Dialogs().Open<BattlePassGoldenPassOfferDialog>(battlePass->GetVariant().offerDialog, delay, battlePass,
                                                  rewardSettings);
}

void BattlePassGoldenPassOfferDialog::Init(Ref<BattlePass> battlePass, BattlePass::RewardList rewardSettings) {
  InitRewards(battlePass, std::move(rewardSettings));
  InitBuyButton(_buyButton);
  ListenTo(_continueButton);
  _continueButton->HideScale(false);
}

void BattlePassGoldenPassOfferDialog::OnShownComplete() {
  _continueButton->ShowScale(true);
}

bool BattlePassGoldenPassOfferDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  // The rewards are paid when the purchase completes, not on the press.
  if (IsPressed(selectedObj, _buyButton)) BuyGoldenPass({this, &BattlePassGoldenPassOfferDialog::OnBuyOffer});
  if (IsPressed(selectedObj, _continueButton)) Hide(true);
  return true;
}

void BattlePassGoldenPassOfferDialog::OnBuyOffer() {
  // Must be set before TakeRewards, because the hiding that follows reads it. Otherwise a buyer
  // would be asked whether to give up the offer.
  _wasBuyOffer = true;
  TakeRewards();
}

void BattlePassGoldenPassOfferDialog::WhenHiding() {
  _continueButton->HideScale(true);
  if (!_wasBuyOffer) OpenConfirmation();
  _battlePass->TryDisable();
}

void BattlePassGoldenPassOfferDialog::OpenConfirmation() {
  using shell::GetText;
  // Tied to the pass and holding its own copy of the rewards, since this dialog is on its way out
  // when the player answers. The season may have been ended by then too, so the list could not be
  // worked out again.
  const Action reopen{_battlePass,
                      [pass = _battlePass, rewards = _rewardSettings] { Open(pass, rewards, kNextDialogDelay); }};
  // The empty action belongs to giving up, where nothing more is to be done, and reopen to going
  // back.
  Dialogs().Open<ui::ConfirmationDialog>(ui::TypeDialog::Confirmation, kNextDialogDelay, GetText(kGiveUpHeaderText),
                                         GetText(kGiveUpBodyText), GetText(kGiveUpText), GetText(kBackToOfferText),
                                         Action(), reopen);
}

}  // namespace game::events
