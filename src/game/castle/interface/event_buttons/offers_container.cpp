/*
 * Keeps the offer buttons in step with the active offers and opens the store at the offer that was
 * clicked. An update creates missing buttons first and then removes those whose offer is no longer
 * active. ButtonTemplate decides which offers get a button at all.
 */
#include "game/castle/interface/event_buttons/offers_container.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/side_events/dig/armor_activities_controller.h"
#include "game/side_events/dig/armor_activity.h"
#include "game/store/offers/offers.h"
#include "game/store/store_dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::castle {
namespace {

constexpr std::string_view kDigOffer = "dig";

// Empty for an offer without a button.
std::string_view ButtonTemplate(const store::OfferData& offer) {
  // The starter pack is told by its sku, the others by name. The sku is tested first, so it wins
  // whatever the offer is called.
  if (offer.sku == store::Offers::StarterPackSku) return "StarterPackButton";
  if (offer.nameOffer == "energy_pack") return "EnergyPackButton";
  if (offer.nameOffer == kDigOffer) return "DigPackButton";
  // These two go without a button silently. Any other unknown name is reported, and again on each
  // update while the offer is active, since it never gains a button.
  if (offer.nameOffer != "no_ads" && offer.nameOffer != "castle_journey") {
    shell::Log::Assert("not found button by sku {}", offer.sku);
  }
  return {};
}

}  // namespace

REGISTER_CLASS_AS(OffersContainer, "Offers.OffersContainer");
REGISTER_CLASS(OfferButton);

void OffersContainer::UpdateOfferButtons() {
  Player().Offers().OnUpdateOfferButtons();
  const std::vector<Offer> active = Player().Offers().GetActiveOffers();
  for (const Offer& offer : active) {
    if (!CheckContainsOfferButton(offer)) CreateOfferButton(offer);
  }
  std::erase_if(_offerButtons, [&](const Ref<OfferButton>& button) {
    // Offers are compared as pointers. The same offer in a new object counts as another one, and
    // its button is replaced.
    const bool isOver = std::ranges::find(active, button->OfferData()) == active.end();
    if (isOver) button->Remove();
    return isOver;
  });
}

bool OffersContainer::CheckContainsOfferButton(const Offer& offer) const {
  return std::ranges::any_of(_offerButtons,
                             [&](const Ref<OfferButton>& button) { return button->OfferData() == offer; });
}

void OffersContainer::CreateOfferButton(const Offer& offer) {
  const std::string_view name = ButtonTemplate(*offer);
  if (name.empty()) return;
  _offerButtons.push_back(Create<OfferButton>(name, Content()));
  _offerButtons.back()->Init(this, offer);
}

void OffersContainer::OpenStoreDialog(const store::OfferData& offer) {
  const auto dialog = Dialogs().CreateDialog(ui::TypeDialog::Store).As<store::StoreDialog>();
  if (!dialog) return;
  // Set before Init, so that the dialog already has it while it sets itself up. The focus is
  // chosen before the dialog is shown.
  dialog->LockFocusOnLastOpenOffer = true;
  dialog->Init();
  dialog->FocusOnOffer(offer.nameOffer);
  dialog->Show(0);
}

void OfferButton::Init(Ref<OffersContainer> container, OffersContainer::Offer offer) {
  _offersContainer = container;
  _offerData = std::move(offer);
  InitButton(*container);
}

void OfferButton::UpdateTimeText() {
  const auto& dig = side_events::ArmorActivitiesController::Instance()->dig;
  // The dig offer shows the time of the dig activity while that is active, and its own time
  // otherwise.
  ShowTime(_offerData->nameOffer == kDigOffer && dig->IsActive() ? dig->remainingTime : _offerData->remainingTime);
}

}  // namespace game::castle
