/*
 * Links offer buttons to their container. On a click the button passes its offer to the container,
 * which opens the store.
 */
#pragma once

#include "game/castle/interface/event_buttons/side_view.h"

namespace game::store {
struct OfferData;
}

namespace game::castle {

class OfferButton;

// Keeps one button for each running offer that has one.
class OffersContainer : public SideContainer {
 public:
  using Offer = std::shared_ptr<store::OfferData>;

  const std::vector<Ref<OfferButton>>& OfferButtons() const { return _offerButtons; }
  void UpdateOfferButtons();
  // True when a button holds this very object; an equal copy does not count.
  bool CheckContainsOfferButton(const Offer& offer) const;
  void CreateOfferButton(const Offer& offer);
  void OpenStoreDialog(const store::OfferData& offer);

 private:
  std::vector<Ref<OfferButton>> _offerButtons;
};

// Opens the store at its offer.
class OfferButton : public SideButton {
 public:
  void Init(Ref<OffersContainer> container, OffersContainer::Offer offer);
  const OffersContainer::Offer& OfferData() const { return _offerData; }

  void OnClick() override { _offersContainer->OpenStoreDialog(*_offerData); }
  void UpdateTimeText() override;

 private:
  Ref<OffersContainer> _offersContainer;
  // Shared ownership keeps the offer alive as long as its button, even while a removed button is
  // still shrinking away.
  OffersContainer::Offer _offerData;
};

}  // namespace game::castle
