#pragma once

#include "game/board/items/tap_twice_item.h"

namespace game::board {

class ItemAddOn;

// What generators, factories, creation hubs and chests have in common: the first tap selects them and each further one
// acts, and they have timers that follow a clock and can be cut short for crystals.
class ProducingItem : public TapTwiceItem {
 public:
  void SetMode(TypeMode mode) override;
  void ShowLockedWeb(bool smoothly) override;
  void HideLockedWeb(bool smoothly) override;
  void ShowBox(bool smoothly) override;
  void HideBox(bool smoothly) override;

  void UpdateTimeAfterLoad(double seconds) override { OnUpdateTime(seconds, false, false); }
  void UpdateTimeAfterStorage(double seconds) override { OnUpdateTime(seconds, false, false); }
  // The clock's catch-up after loading is ignored, as the board hands that time to its items itself.
  void OnUpdateTime(double seconds, bool afterLoad, bool afterFocus);

 protected:
  // The wait that one crystal pays for, and the crystals that an advertisement is worth.
  static constexpr double kSecondsPerCrystal = 15;
  static constexpr double kCrystalsPerAdvertisement = 5;
  // The clock and the energy mark share a corner; one waits this long for the other to leave.
  static constexpr float kAddOnDelay = 0.2f;

  // The price of skipping that wait: at least 1.
  static int GetCostToSkip(double seconds);
  // What a clock's dial shows.
  static float GetShareLeft(double left, double total);

  // Runs only while the item is initialised and not a picture.
  virtual void AdvanceTime(double seconds) = 0;
  void FollowProfileClock();
  // Follows the covers and the mode; called after each change of them.
  virtual void UpdateAddOns(bool smoothly) = 0;
  // Neither a picture nor covered.
  bool IsInPlay() const { return _typeMode == TypeMode::Default && IsFree(); }
  // The add-on may be absent. `delay` is for showing.
  static void SetAddOnShown(Ref<ItemAddOn> addOn, bool isShown, bool smoothly, float delay = 0);
  // For `SpawnItem`: the board's cheer over a rare item.
  static Callback<Ref<Item>> CheerLuck(bool isRare, bool isSuperRare);

  // The hint for items whose add-ons should move with the picture.
  void NudgeRoot(Vec2 direction);
  void ReturnRoot();
};

}  // namespace game::board
