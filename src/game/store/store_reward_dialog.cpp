/*
 * Plays the scene that follows a purchase. `TakeOver` sends the store away, copies the picture of
 * the offer and hands it to a new dialog, whose `Init` brings up the fade. Once the dialog is
 * shown, the tiles are made and stay hidden while the picture flies to its place. Its landing
 * calls `Celebrate`, which spreads the tiles along a curve and offers to collect when the last one
 * has arrived. `_rewardItems` has to be complete before the flight, as `Celebrate` counts it and
 * `PlayTakeRewards` animates it.
 */
#include "game/store/store_reward_dialog.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "game/board/items/item.h"
#include "game/hud/rewards/reward_item.h"
#include "game/hud/rewards/reward_views.h"
#include "game/orders/views/view_helpers.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/text/text_manager.h"
#include "game/store/views/drawing_order.h"
#include "game/store/views/offer_item.h"
#include "game/ui/decorations/objects_on_curve.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/effects/fade.h"
#include "game/ui/widgets/text_animated.h"

namespace game::store {
namespace {

using Tile = hud::ChestReward::RewardItem;

constexpr int kHeaderTextId = 953;
constexpr int kTileOrder = 100;
constexpr float kFadeIntensity = 0.8f;
constexpr float kFadeTime = 0.4f;
constexpr float kPictureScaleTime = 0.8f;
constexpr float kPictureAlphaTime = 0.5f;
constexpr float kPictureFlightTime = 1;
constexpr float kTilesDelay = 1.8f;
constexpr float kTileInterval = 0.1f;
constexpr float kTileTime = 0.3f;
constexpr float kTileCurveAngle = -90;
constexpr float kTileCurveLength = 0.2f;

// One line for each kind and each item, where it first appears.
std::vector<events::ProductData> Summed(const std::vector<events::ProductData>& lines) {
  // Lines of 50 crystals, one item and 20 crystals become 70 crystals and one item, in that order.
  std::vector<events::ProductData> sums;
  for (const events::ProductData& line : lines) {
    const auto same = std::ranges::find_if(sums, [&](const events::ProductData& sum) {
      // Custom lines stand for different items, so they must also agree in `ItemSettings`. For the
      // other kinds the type is enough.
      return sum.TypeProduct == line.TypeProduct &&
             (line.TypeProduct != events::TypeProduct::Custom || sum.ItemSettings == line.ItemSettings);
    });
    if (same == sums.end()) {
      sums.push_back(line);
    } else {
      same->Count += line.Count;
    }
  }
  return sums;
}

}  // namespace

REGISTER_CLASS(StoreRewardDialog);

void StoreRewardDialog::Describe(Fields<StoreRewardDialog>& fields) {
  fields.Base<CelebrationDialog>();
  fields.Required("_fade", &StoreRewardDialog::_fade);
  fields.Required("_objectsOnCurve", &StoreRewardDialog::_objectsOnCurve);
  fields.Required("_giftDummys", &StoreRewardDialog::_giftDummys);
}

void StoreRewardDialog::TakeOver(Ref<OfferItem> picture, NodeRef from, std::vector<events::ProductData> productData) {
  if (const Ref<Dialog> store = Dialogs().SearchDialogByType(ui::TypeDialog::Store)) {
    store->Hide(true);
    // The exit of the store takes its time, so its state is forced to Hidden at once, before the
    // fade is updated for the dialogs that remain.
    store->SetForceState(ui::StateDialog::Hidden);
    Dialogs().UpdateFade();
  }
  if (!picture) return;
  const auto dialog = Dialogs().CreateDialog(ui::TypeDialog::StoreReward).As<StoreRewardDialog>();
  if (!dialog) return;
  // A copy is needed because the original belongs to the view that is going away. It starts
  // transparent at the place of `from`, and `FlyOfferItem` makes it visible.
  const Ref<OfferItem> copy = Instantiate(picture, App().MainScene()->DialogLayer);
  copy->SetGlobalPosition(from->WorldPosition());
  copy->SetAlpha(0);
  // The tiles show the counts, summed, so the labels on the picture are switched off.
  copy->TryDisableCount();
  dialog->Init(copy, std::move(productData));
  dialog->Show(0);
}

profile::TypeReward StoreRewardDialog::ConvertTypeProduct(events::TypeProduct typeProduct) {
  // There is no default case: a kind that is not listed falls out of the switch, is reported and
  // gives None.
  switch (typeProduct) {
    case events::TypeProduct::Crystal:
      return profile::TypeReward::Crystals;
    case events::TypeProduct::Energy:
      return profile::TypeReward::Energy;
    case events::TypeProduct::Custom:
      return profile::TypeReward::Custom;
    case events::TypeProduct::NoAds:
      return profile::TypeReward::NoAds;
    case events::TypeProduct::Dig:
      return profile::TypeReward::Dig;
    case events::TypeProduct::CastleJourney:
      return profile::TypeReward::CastleJourney;
  }
  shell::Log::Assert("there is no reward for the product {}", EnumName(typeProduct));
  return profile::TypeReward::None;
}

void StoreRewardDialog::Init(Ref<OfferItem> offerItem, std::vector<events::ProductData> productData) {
  _offerItem = offerItem;
  _productData = std::move(productData);
  // The copy is not yet a child of this dialog, so its layer and order are set by hand to keep it
  // above the fade and the store.
  PlaceAbove(*this, *offerItem, kDecorationOrder);

  _fade->Init();
  _fade->EnableFade(kFadeIntensity, kFadeTime);
  _header->SetText(shell::GetText(kHeaderTextId));
  InitDecoration();
}

void StoreRewardDialog::OnChangeCanvasSize() {
  CoverScene(_fade->Node());
  CelebrationDialog::OnChangeCanvasSize();
}

void StoreRewardDialog::OnShownComplete() {
  // Goes before the flight, whose end already needs the tiles.
  CreateRewardItems();
  FlyOfferItem();
}

void StoreRewardDialog::CreateRewardItems() {
  for (const events::ProductData& line : Summed(_productData)) {
    const Ref<Tile> tile = Tile::Create(ConvertTypeProduct(line.TypeProduct), _objectsOnCurve->Node(), Tile::kDialog);
    // A line without a tile is left out, so later steps count `_rewardItems` and not the product
    // lines.
    if (!tile) continue;
    // A tile for a board item has no picture of its own and gets one built from the item's data.
    if (const auto custom = tile.As<hud::ChestReward::CustomRewardItem>()) {
      const Ref<board::Item> item = orders::CreateItemPicture(line.ItemSettings->GetSerializeData(), tile);
      if (item) custom->SetCustomReward(item->Node());
    }
    tile->SetCount(line.Count);
    PlaceAbove(*this, *tile, kTileOrder);
    // All tiles wait at the origin of the curve's node, hidden, and fan out from there.
    tile->SetLocalPosition(kZero);
    tile->Hide(false);
    _rewardItems.push_back(tile);
  }
}

void StoreRewardDialog::FlyOfferItem() {
  // The second place is for a purchase with no product lines, where no tiles need room. The new
  // parent comes before the move, whose target `kZero` is the origin of that place.
  _offerItem->SetParent(_giftDummys.at(_productData.empty() ? 1 : 0));
  // Scale, alpha and flight run side by side. The scale ends after 0.8 s and starts the blink,
  // while the flight takes 1 s and alone leads on to `Celebrate`.
  _offerItem->SetScale(kOne * _offerItem->ScaleAfterBuy(), kPictureScaleTime, 0,
                       {this, [this] { _offerItem->PlayBlinkEffect(0); }}, Ease::OutBack);
  _offerItem->SetAlpha(1, kPictureAlphaTime);
  _offerItem->MoveCurveToLocalPosition(kZero, kPictureFlightTime, 0, {this, &StoreRewardDialog::Celebrate},
                                       Ease::OutBack);
}

void StoreRewardDialog::Celebrate() {
  _offerItem->PlayLightEffect();
  StartCelebration();

  // Each tile reports its landing once, so `OfferToCollect` waits for the slowest one.
  const Action onArrived = shell::AfterAll(_rewardItems.size(), {this, [this] { OfferToCollect(); }});
  const int count = static_cast<int>(_rewardItems.size());
  int index = 0;
  for (const Ref<Tile>& tile : _rewardItems) {
    // The tiles start 0.1 s apart: the first after 1.8 s, the fourth after 1.8 + 0.3 = 2.1 s,
    // landing at 2.4 s.
    const float delay = kTilesDelay + kTileInterval * static_cast<float>(index);
    tile->PlayParticleSystem();
    tile->SetAlpha(1, kTileTime, delay);
    tile->SetScale(kOne * Tile::kShownScale, kTileTime, delay, {}, Ease::OutBack);
    // `index` grows here, after the delay was worked out, so both use the same number for a tile.
    tile->MoveCurveToLocalPosition(_objectsOnCurve->GetLocalPosition(count, index++), kTileTime, delay, onArrived,
                                   kTileCurveAngle, kTileCurveLength, Ease::OutBack);
  }
}

void StoreRewardDialog::PlayTakeRewards(Action onComplete) {
  hud::ChestReward::PlayTakeAnimations(_rewardItems, std::move(onComplete));
}

bool StoreRewardDialog::Hide(bool needRemove) {
  // The effects are ended before `Dialog::Hide`, which may remove the dialog they belong to.
  EndCelebration();
  _fade->DisableFade(kFadeTime);
  Dialog::Hide(needRemove);
  return true;
}

}  // namespace game::store
