#pragma once

#include "game/prelude.h"
#include "game/store/views/store_card.h"

namespace engine {
class Text;
}
namespace game::events {
class EventOfferSettings;
}

namespace game::store {

class MultiOfferPage;

// One of the three sizes in which a page sells its offer. It says how much it is worth and, when that is more than its
// price, what it would usually cost.
class SubOffer : public StoreCard {
 public:
  static void Describe(Fields<SubOffer>& fields);
  // None for a label without an amount.
  static std::optional<std::string> RegularPrice(std::string_view priceLabel, int profit);

  // Without settings it shows no counts and no price, and sells nothing.
  void Init(Ref<MultiOfferPage> page, Ref<events::EventOfferSettings> settings);
  const events::EventOfferSettings& EventOfferSettings() const { return *_eventOfferSettings; }
  Ref<SceneObject> ButtonPlace() const;

 protected:
  static std::string CountText(int count);
  virtual void InitCounts() = 0;
  virtual void InitSorting() = 0;

 private:
  void UpdateRegularPrice();
  void BuyOffer() override;

  // In per cent of the price.
  int _profit = 0;
  Ref<Text> _profitText;
  Ref<SceneObject> _regularPriceObject;
  Ref<Text> _regularPriceText;

  Ref<MultiOfferPage> _page;
  Ref<events::EventOfferSettings> _eventOfferSettings;
};

}  // namespace game::store
