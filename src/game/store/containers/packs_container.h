#pragma once

#include "game/prelude.h"
#include "game/store/containers/offers_container.h"

namespace game::events {
class OfferSettings;
}

namespace game::store {

class PackOfferItem;
class StoreDialog;

// The store's section for the chests. Its cards slide one after another rather than together.
class PacksContainer : public OffersContainer {
 public:
  // Also makes the cards, the cheapest first, and leaves them off the screen.
  void Init(Ref<store::StoreDialog> storeDialog) override;
  const std::vector<Ref<PackOfferItem>>& PackOfferItems() const { return _packOfferItems; }

  void ShowContent(bool smoothly, float time, float delay, Action onComplete = {}) override;
  void HideContent(Vec2 direction, bool smoothly, float time, float delay, Action onComplete = {}) override;

 private:
  void CreatePackOfferItem(Ref<events::OfferSettings> offer);

  std::vector<Ref<PackOfferItem>> _packOfferItems;
};

}  // namespace game::store
