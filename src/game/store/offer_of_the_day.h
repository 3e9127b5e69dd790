#pragma once

#include "engine/assets/assets.h"
#include "game/prelude.h"

namespace game::board {
class ItemSettings;
}

namespace game::store {

// The two items of the daily offer, and the prices through which one day's purchases climb.
class OfferOfTheDaySetting : public Settings {
 public:
  static void Describe(Fields<OfferOfTheDaySetting>& fields);

  Ref<board::ItemSettings> GetPaidOffer() const { return _paidOffer; }
  Ref<board::ItemSettings> GetFreeOffer() const { return _freeOffer; }
  int GetCountCostPaidOffer() const { return static_cast<int>(_costPaidOffer.size()); }
  int GetCostPaidOfferByIndex(int index) const;

 private:
  Ref<board::ItemSettings> _paidOffer;
  Ref<board::ItemSettings> _freeOffer;
  std::vector<int> _costPaidOffer;
};

// The store's daily offer: a free item, and one for crystals that gets dearer each time. Both start afresh whenever the
// device's date changes. Saved in the profile.
class OfferOfTheDay : public Object {
 public:
  static void Describe(Fields<OfferOfTheDay>& fields);

  int currentIndexCostPaidOffer = 0;
  bool freeRewardHasBeenTakenAway = false;
  std::string lastRefreshDate;

  Event<> OnRefresh;
  Event<> OnTakeFreeReward;

  bool IsAvailable() const;
  void UpdateTime();
  const OfferOfTheDaySetting& GetOfferOfTheDaySetting() const;

  int GetCostPaidOffer() const;
  // Stays at the last price.
  void TryIncrementCostPaidOffer();
  bool GetFreeRewardHasBeenTakenAway() const { return freeRewardHasBeenTakenAway; }
  void SetFreeRewardHasBeenTakenAway(bool value);

 private:
  static constexpr int _startAfterUserLevel = 105;

  void Refresh();
};

}  // namespace game::store
