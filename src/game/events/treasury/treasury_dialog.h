#pragma once

#include "game/ui/dialogs/closable_dialog.h"

namespace engine {
class ScrollView;
}
namespace game::profile {
class RewardItemSettings;
}
namespace game::ui {
class ActivityTimer;
class TapToContinue;
}  // namespace game::ui

namespace game::events {

class MergeActivity;
class MergeActivityDialog;
class OfferSettings;
namespace Treasury {
class ChainItem;
}

// The extra rewards of a merge activity, a row for each of its chains from the third on. A row opens with its chain,
// and has a free side and one that can be taken once the treasury has been bought for this run of the activity.
class TreasuryDialog : public ui::ClosableDialog {
 public:
  static void Describe(Fields<TreasuryDialog>& fields);

  static constexpr float PurchasedDialogHeight = 1645;
  static constexpr float NotPurchasedDialogHeight = 1774;

  using Dialog::Init;
  void Init(Ref<MergeActivity> activity);
  // From the activity's own dialog, which comes back when this one closes.
  void Init(Ref<MergeActivityDialog> mergeActivityDialog, Ref<MergeActivity> activity);

  // Each records the claim and pays, or gives false when that side is not to be had.
  bool OnTakeFreeRewards(int chainId);
  bool OnTakePaidRewards(int chainId);
  std::string GetTakeFreeRewardAdvertisingPlacement() const;
  Ref<SceneObject> GetRewardAnimationParent() const { return _rewardAnimationParent; }

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void Tick() override;

  void InitOffer();
  void BuildChains();
  void FocusOnCurrentChain();
  bool TakeRewards(int chainId, bool isFree);
  void GrantItem(const profile::RewardItemSettings& reward);
  void BuyProduct();
  void UpdatePurchaseState(bool smoothly);
  void UpdateChainsRewardMarkers(bool smoothly);

  Ref<SceneObject> _dialogRectTransform;
  Ref<ui::ActivityTimer> _activityTimer;
  Ref<ScrollView> _scrollRect;
  Ref<ui::AnimatedButton> _buyButton;
  Ref<Treasury::ChainItem> _chainItemPrefab;
  Ref<SceneObject> _buyRibbon;
  Ref<SceneObject> _rewardAnimationParent;
  Ref<ui::TapToContinue> _tapToContinue;

  std::vector<Ref<Treasury::ChainItem>> _chainItems;
  Ref<OfferSettings> _offerSettings;
  Ref<MergeActivityDialog> _mergeActivityDialog;
  Ref<MergeActivity> _mergeActivity;
  Tween _buyRibbonLtd;
  Tween _heightLtd;
};

}  // namespace game::events
