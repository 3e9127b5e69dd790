#pragma once

#include "game/prelude.h"
#include "game/store/pages/multi_offer_page.h"
#include "game/store/pages/sub_offer.h"

namespace engine {
class Text;
}

namespace game::store {

class OfferItem;

// The page that ends the interstitial advertisements, as any purchase does, and adds some energy and crystals.
class NoAds : public MultiOfferPage {
 private:
  void OpenRewardDialog(Ref<SubOffer> bought) override;
};

// One size of that offer.
class NoAdsSubOffer : public SubOffer {
 public:
  static void Describe(Fields<NoAdsSubOffer>& fields);

 private:
  void InitCounts() override;
  void InitSorting() override;

  Ref<Text> _countEnergyText;
  Ref<Text> _countCrystalsText;
  std::vector<Ref<OfferItem>> _productItems;
};

}  // namespace game::store
