/*
 * Keeps the crystal count and the gift marker in step with the player's state. Init draws both
 * without animation and then subscribes to the player's events, which call the same two update
 * methods again.
 */
#include "game/castle/interface/crystals_panel.h"

#include "engine/core/class_registry.h"
#include "game/castle/interface/note_marker.h"
#include "game/profile/user.h"
#include "game/store/offer_of_the_day.h"

namespace game::castle {
namespace {

constexpr float kMarkerTime = 0.2f;

}  // namespace

REGISTER_CLASS(CrystalsPanel);

void CrystalsPanel::Describe(Fields<CrystalsPanel>& fields) {
  fields.Base<CurrencyPanel>();
  fields.Required("_crystalDummy", &CrystalsPanel::_crystalDummy);
  fields.Required("_noteMarker", &CrystalsPanel::_noteMarker);
}

void CrystalsPanel::Init() {
  UpdateCountCrystals(false);
  UpdateNoteMarker(false);

  const Action updateMarker{this, [this] { UpdateNoteMarker(true); }};
  Player().OfferOfTheDay().OnRefresh.Add(updateMarker);
  Player().OfferOfTheDay().OnTakeFreeReward.Add(updateMarker);
  Player().OnChangeUserLevel.Add(updateMarker);
  // Bound directly, so the event itself says whether the count changes smoothly. The marker's
  // handlers above always ask for a smooth change.
  Player().OnChangeCrystalsCount.Add({this, &CrystalsPanel::UpdateCountCrystals});
}

void CrystalsPanel::UpdateCountCrystals(bool smoothly) {
  ShowCount(Player().GetCountCrystals(), smoothly);
}

void CrystalsPanel::UpdateNoteMarker(bool smoothly) {
  const store::OfferOfTheDay& offer = Player().OfferOfTheDay();
  const bool isDue = offer.IsAvailable() && !offer.freeRewardHasBeenTakenAway;
  // Several events lead here, so the marker may already be up. It then plays its stay animation
  // instead of appearing again. When no gift is due and it is hidden, nothing happens.
  if (isDue && _noteMarker->IsShown()) {
    _noteMarker->PlayStay(0);
  } else if (isDue) {
    _noteMarker->Show(smoothly, kMarkerTime);
  } else if (_noteMarker->IsShown()) {
    _noteMarker->Hide(smoothly, kMarkerTime);
  }
}

}  // namespace game::castle
