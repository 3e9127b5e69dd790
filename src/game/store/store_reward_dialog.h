#pragma once

#include "engine/scene/node_ref.h"
#include "game/events/offers/offer_settings.h"
#include "game/hud/rewards/celebration_dialog.h"
#include "game/prelude.h"
#include "game/profile/rewards/type_reward.h"

namespace game::hud::ChestReward {
class RewardItem;
}
namespace game::ui {
class Fade;
class ObjectsOnCurve;
}  // namespace game::ui

namespace game::store {

class OfferItem;

// Celebrates a purchase in the store: the offer's picture flies to the middle, and what it held fans out above it. It
// only shows what has already been granted.
class StoreRewardDialog : public hud::CelebrationDialog {
 public:
  static void Describe(Fields<StoreRewardDialog>& fields);
  // Sends the store away and opens this dialog, with a copy of `picture` that sets out from the place of `from`.
  // Without a picture it only closes the store.
  static void TakeOver(Ref<OfferItem> picture, NodeRef from, std::vector<events::ProductData> productData = {});
  static profile::TypeReward ConvertTypeProduct(events::TypeProduct typeProduct);

  using Dialog::Init;
  void Init(Ref<OfferItem> offerItem, std::vector<events::ProductData> productData = {});
  // It shows what was bought, which it is given.
  bool CanOpenAlone() const override { return false; }
  bool Hide(bool needRemove) override;
  void OnChangeCanvasSize() override;

 private:
  void OnShownComplete() override;
  void CreateRewardItems();
  void FlyOfferItem();
  void Celebrate();
  void PlayTakeRewards(Action onComplete) override;

  Ref<ui::Fade> _fade;
  Ref<ui::ObjectsOnCurve> _objectsOnCurve;
  // Where the picture lands with tiles, and without.
  std::vector<Ref<SceneObject>> _giftDummys;

  Ref<OfferItem> _offerItem;
  std::vector<events::ProductData> _productData;
  std::vector<Ref<hud::ChestReward::RewardItem>> _rewardItems;
};

}  // namespace game::store
