/*
 * Sells moves for the castle journey and applies them once the payment has come back. BuyOffer
 * checks the run and the number of moves before any payment starts. ApplyPurchase checks the run
 * again afterwards, records the transaction, adds the moves, removes the offer and only then opens
 * the reward dialog. The journey's run id and the offer's saved ids tie these steps together.
 */
#include "game/store/pages/castle_journey_offer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "game/events/offers/offer_settings.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/side_events/journey/board_activities_controller.h"
#include "game/store/containers/events_container.h"
#include "game/store/offers/offer_data.h"
#include "game/store/offers/offers.h"
#include "game/store/purchases_manager.h"
#include "game/store/store_dialog.h"
#include "game/store/views/drawing_order.h"
#include "game/store/views/product_item.h"

namespace game::store {
namespace {

constexpr int kOverBackgroundOrder = 60;

auto& Journey() {
  return *side_events::BoardActivitiesController::Instance()->castleJourney;
}

void ApplyPurchase(const Offers::Offer& offer, int moves, const Action& handOver) {
  // Compared again here, because another run may have begun while the payment was under way.
  if (Journey().runId != offer->boardRunId) return;
  // On disk before the moves are, so that a crash in between leaves a trace of the payment.
  offer->purchaseTransactionId = offer->offerInstanceId;
  Player().Save(false);
  // If the journey does not accept the moves under this id, the offer stays listed and no reward
  // is shown.
  if (!Journey().AddPurchasedMoves(offer->offerInstanceId, moves)) return;
  Player().Offers().RemoveOffer(offer);
  handOver();
}

}  // namespace

REGISTER_CLASS(CastleJourneyOffer);

void CastleJourneyOffer::Describe(Fields<CastleJourneyOffer>& fields) {
  fields.Base<SingleOfferPage>();
  fields.Required("_overBackgroundCanvas", &CastleJourneyOffer::_overBackgroundCanvas);
}

void CastleJourneyOffer::Init(Ref<EventsContainer> container, std::shared_ptr<store::OfferData> offer) {
  SingleOfferPage::Init(container, std::move(offer));
  PlaceAbove(*Store(), *_overBackgroundCanvas, kOverBackgroundOrder);
}

// Each line must be of the castle journey type with a count above 0, since BuyOffer adds up all
// counts as moves. The first line that is not ends the work with false.
bool CastleJourneyOffer::CreateProducts() {
  for (const events::ProductData& line : _eventOfferSettings->Products()) {
    if (line.TypeProduct != events::TypeProduct::CastleJourney || line.Count <= 0) {
      shell::Log::Assert("Castle Journey: unsupported offer product");
      return false;
    }
    ProductItem::Create("EventCastleJourney", _productContainer, line);
  }
  return true;
}

// The offer itself is made without a time limit, so the clock shown is the journey's.
double CastleJourneyOffer::RemainingTime() const {
  return Journey().GetRemainingTime();
}

void CastleJourneyOffer::BuyOffer() {
  if (!Journey().CanPurchase() || Journey().runId != _offerData->boardRunId) return;
  // Summed in 64 bits, so that the limit can be tested before the cast to int. With 2147483640
  // moves in hand, 10 more would pass 2147483647, and the purchase does not start.
  std::int64_t moves = 0;
  for (const events::ProductData& line : _eventOfferSettings->Products()) moves += line.Count;
  if (moves <= 0 || moves + std::max(Journey().moveCount, 0) > std::numeric_limits<int>::max()) return;

  // Only the reward dialog is tied to this page. The payment callback names the player's offers as
  // its owner and holds the offer by shared pointer, so the offer lives until the payment is
  // settled.
  const Action handOver{this, [this] { OpenRewardDialog(); }};
  const auto onBought = [offer = _offerData, moves, handOver] {
    ApplyPurchase(offer, static_cast<int>(moves), handOver);
  };
  App().PurchasesManager().BuyProduct(_eventOfferSettings->Sku(), {&Player().Offers(), onBought});
}

}  // namespace game::store
