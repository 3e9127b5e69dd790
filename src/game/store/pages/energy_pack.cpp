/*
 * Opens the energy chests one after another when the page is turned to, and passes the page's
 * fading on to them. Each tick reads the alpha of the canvas group above the page and hands it to
 * every chest while the page is open. The sub-offers have to be of the energy kind, since the page
 * reaches their chests and pictures through a cast.
 */
#include "game/store/pages/energy_pack.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "game/events/offers/offer_settings.h"
#include "game/store/pages/energy_chest.h"
#include "game/store/store_dialog.h"
#include "game/store/store_reward_dialog.h"
#include "game/store/views/drawing_order.h"
#include "game/store/views/offer_item.h"

namespace game::store {
namespace {

constexpr float kChestInterval = 0.1f;
constexpr int kChestOrder = 10;
constexpr int kProductOrder = 20;

}  // namespace

REGISTER_CLASS(EnergyPack);
REGISTER_CLASS_AS(EnergySubOffer, "Energy.SubOffer");

void EnergyPack::OnOpen() {
  MultiOfferPage::OnOpen();
  float delay = 0;
  // The first chest opens without delay, the second after 0.1 and the third after 0.2.
  for (const Ref<SubOffer>& subOffer : _subOffers) {
    subOffer.As<EnergySubOffer>()->Chest().PlayOpenAnimation(delay);
    delay += kChestInterval;
  }
}

void EnergyPack::Tick() {
  MultiOfferPage::Tick();
  // The page fades with the dialog around it.
  if (const Ref<CanvasGroup> group = Node().GetInParent<CanvasGroup>()) OnChangeAlpha(group->Alpha());
}

void EnergyPack::OnChangeAlpha(float value) {
  // Before the page is opened its chests are still shut, and a full alpha would otherwise start
  // their sparks.
  if (!IsOpen()) return;
  for (const Ref<SubOffer>& subOffer : _subOffers) subOffer.As<EnergySubOffer>()->Chest().OnChangeAlpha(value);
}

// The bought item's own picture serves for both arguments, so no separate prefab is loaded.
void EnergyPack::OpenRewardDialog(Ref<SubOffer> bought) {
  const Ref<OfferItem> picture = bought.As<EnergySubOffer>()->Picture();
  StoreRewardDialog::TakeOver(picture, picture);
}

void EnergySubOffer::Describe(Fields<EnergySubOffer>& fields) {
  fields.Base<SubOffer>();
  fields.Required("_countProductText", &EnergySubOffer::_countProductText);
  fields.Required("_chest", &EnergySubOffer::_chest);
  fields.Required("_productItem", &EnergySubOffer::_productItem);
}

// The text shows the count of the first product only, and stays as it was when there are none.
void EnergySubOffer::InitCounts() {
  const std::vector<events::ProductData>& lines = EventOfferSettings().Products();
  if (!lines.empty()) _countProductText->SetText(CountText(lines.front().Count));
}

// The chest's effects lie up to 3 above it, so at 10 they reach 13 and stay behind the product at
// 20.
void EnergySubOffer::InitSorting() {
  PlaceAbove(*_storeDialog, *_chest, kChestOrder);
  PlaceAbove(*_storeDialog, *_productItem, kProductOrder);
}

}  // namespace game::store
