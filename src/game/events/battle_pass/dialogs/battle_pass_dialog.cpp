/*
 * Holds what the season's dialogs have in common. InitSeason must come first, as it stores the
 * pass that InitBuyButton reads the product from, and BuyGoldenPass in turn needs the offer found
 * there. The banner fades in when showing starts and out when Hide is accepted.
 */
#include "game/events/battle_pass/dialogs/battle_pass_dialog.h"

#include "engine/core/fields.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/events/offers/offer_settings.h"
#include "game/events/offers/offers_controller.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/store/purchases_manager.h"
#include "game/ui/animation/transition.h"
#include "game/ui/buttons/animated_button.h"

namespace game::events {

namespace {

constexpr float kBannerFadeTime = 0.4f;
// Added to the dialog's own sorting order: a dialog at 100 has its banner at 110, the chair at 112
// and the table at 114.
constexpr int kBannerOrder = 10;
constexpr int kChairOrder = 12;
constexpr int kTableOrder = 14;

}  // namespace

void BattlePassDialog::Describe(Fields<BattlePassDialog>& fields) {
  fields.Base<Dialog>();
  fields.Optional("_bannerSortingGroup", &BattlePassDialog::_bannerSortingGroup);
  fields.Optional("_chairCanvas", &BattlePassDialog::_chairCanvas);
  fields.Optional("_tableCanvas", &BattlePassDialog::_tableCanvas);
}

void BattlePassDialog::InitSeason(Ref<BattlePass> battlePass) {
  _battlePass = battlePass;
  if (_chairCanvas) _chairCanvas->SetLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kChairOrder);
  if (_tableCanvas) _tableCanvas->SetLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kTableOrder);
  // The rest concerns the banner alone, so the furniture has to be placed before this.
  if (!_bannerSortingGroup) return;
  _bannerSortingGroup->SetLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kBannerOrder);
  // Starts invisible, or there would be nothing to fade in.
  _bannerSortingGroup->Node().GetOrAdd<CanvasGroup>()->SetAlpha(0);
  OnStarShow.Add({this, [this] { FadeBanner(1); }});
}

void BattlePassDialog::FadeBanner(float alpha) {
  if (!_bannerSortingGroup) return;
  ui::Transition{true, kBannerFadeTime}.Alpha(_alphaBannerLtd, _bannerSortingGroup->Node().GetOrAdd<CanvasGroup>(),
                                              alpha);
}

bool BattlePassDialog::Hide(bool needRemove) {
  // A second call stops here, which keeps WhenHiding from running twice and opening a following
  // dialog again.
  if (StateDialog() == ui::StateDialog::Hiding || StateDialog() == ui::StateDialog::Hidden) return false;
  WhenHiding();
  FadeBanner(0);
  return Dialog::Hide(needRemove);
}

void BattlePassDialog::InitBuyButton(Ref<ui::AnimatedButton> button) {
  _offerSettings = App().OffersController().GetOfferBySky(_battlePass->GetVariant().goldenPassSku);
  if (!_offerSettings) return shell::Log::Assert("no offer {}", _battlePass->GetVariant().goldenPassSku);
  ListenTo(button);
  // The label is filled in when the price is known, which may be after the dialog has opened.
  _offerSettings->WhenPriced({this, [this, button] { button->Text()->SetText(_offerSettings->PriceLabel()); }});
}

void BattlePassDialog::BuyGoldenPass(Action onComplete) {
  App().PurchasesManager().BuyProduct(_offerSettings->Sku(), onComplete);
}

}  // namespace game::events
