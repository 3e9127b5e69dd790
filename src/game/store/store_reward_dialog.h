#pragma once

#include "engine/scene/node_ref.h"
#include "game/events/offers/offer_settings.h"
#include "game/prelude.h"
#include "game/profile/rewards/type_reward.h"
#include "game/ui/dialogs/dialog.h"

namespace engine {
class Animator;
class Canvas;
class ParticleSystem;
}  // namespace engine
namespace game::hud::ChestReward {
class RewardItem;
}
namespace game::ui {
class Fade;
class ObjectsOnCurve;
class TapToContinue;
class TextAnimated;
}  // namespace game::ui

namespace game::store {

class OfferItem;

// Celebrates a purchase in the store: the offer's picture flies to the middle, and what it held fans out above it. It
// only shows what has already been granted.
class StoreRewardDialog : public ui::Dialog {
 public:
  static void Describe(Fields<StoreRewardDialog>& fields);
  // Sends the store away and opens this dialog, with a copy of `picture` that sets out from the place of `from`.
  // Without a picture it only closes the store.
  static void TakeOver(Ref<OfferItem> picture, NodeRef from, std::vector<events::ProductData> productData = {});
  static profile::TypeReward ConvertTypeProduct(events::TypeProduct typeProduct);

  using Dialog::Init;
  void Init(Ref<OfferItem> offerItem, std::vector<events::ProductData> productData = {});
  bool Hide(bool needRemove) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void OnChangeCanvasSize() override;

 private:
  void Tick() override;
  void OnShownComplete() override;
  void CreateRewardItems();
  void FlyOfferItem();
  void Celebrate();
  void TakeRewards();

  Ref<ui::Fade> _fade;
  Ref<ui::TextAnimated> _header;
  Ref<ui::ObjectsOnCurve> _objectsOnCurve;
  Ref<ui::TapToContinue> _tapToContinue;
  // Where the picture lands with tiles, and without.
  std::vector<Ref<SceneObject>> _giftDummys;
  Ref<Animator> _rootAnimator;
  std::vector<Ref<Canvas>> _garlandCanvases;
  std::vector<Ref<Canvas>> _textCanvases;
  Ref<ParticleSystem> _konfetti;
  Ref<SceneObject> _garlandLeft;
  Ref<SceneObject> _garlandRight;

  Ref<OfferItem> _offerItem;
  std::vector<events::ProductData> _productData;
  std::vector<Ref<hud::ChestReward::RewardItem>> _rewardItems;
  bool _completed = false;
};

}  // namespace game::store
