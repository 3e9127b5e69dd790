#pragma once

#include "game/prelude.h"
#include "game/store/pages/multi_offer_page.h"
#include "game/store/pages/sub_offer.h"

namespace engine {
class Text;
}

namespace game::store {

class EnergyChest;
class OfferItem;

// The page for a player who has run out of energy. Its three chests open when it is turned to.
class EnergyPack : public MultiOfferPage {
 public:
  void OnOpen() override;
  void OnChangeAlpha(float value);

 private:
  void Tick() override;
  void OpenRewardDialog(Ref<SubOffer> bought) override;
};

// One size of that offer.
class EnergySubOffer : public SubOffer {
 public:
  static void Describe(Fields<EnergySubOffer>& fields);

  EnergyChest& Chest() const { return *_chest; }
  Ref<OfferItem> Picture() const { return _productItem; }

 private:
  void InitCounts() override;
  void InitSorting() override;

  Ref<Text> _countProductText;
  Ref<EnergyChest> _chest;
  Ref<OfferItem> _productItem;
};

}  // namespace game::store
