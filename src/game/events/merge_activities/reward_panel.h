#pragma once

#include "engine/animation/tween.h"
#include "game/hud/rewards/reward_views.h"
#include "game/ui/interactable.h"

namespace game::ui {
class AdvertisingStateVisualizer;
}

namespace game::events {

class KeyItem;
class MergeActivity;
class SlotItem;

// The bubble over a slot. It shows the chain's rewards and, once the target exists, pays them for a tap or for an
// advertisement. That of a chain which opens the festival's next stage holds a key instead, and acts by itself.
class RewardPanel : public ui::Interactable {
 public:
  static void Describe(Fields<RewardPanel>& fields);

  void Init(Ref<SlotItem> slotItem, int chainId);
  void InitKey(Ref<SlotItem> slotItem, int chainId);

  void OnContainsCreatedItem(bool smoothly);
  void OnNotContainsCreatedItem(bool smoothly);
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void Bind(Ref<SlotItem> slotItem, int chainId, bool isAdvertising);
  void BuildRewardItems();
  Ref<hud::ChestReward::RewardItem> CreateItem(profile::TypeReward type);
  void FreezeLayout();

  void OnClick();
  void TryAutoTakeReward();
  void PlayTakeAnimation();
  void ShowTakeMarker(bool isShown, bool smoothly);
  void Hide(float delay);

  Ref<SceneObject> _root;
  Ref<engine::Button> _button;
  Ref<ui::AdvertisingStateVisualizer> _advertisingStateVisualizer;
  Ref<SceneObject> _takeMarker;
  Ref<SceneObject> _clapperboard;

  Ref<SlotItem> _slotItem;
  Ref<MergeActivity> _activity;
  int _chainId = 0;
  bool _isAdvertising = false;
  bool _isCreated = false;
  Ref<KeyItem> _keyItem;
  hud::ChestReward::RewardViews _rewardItems;
  Tween _scaleLtd;
  Tween _takeMarkerLtd;
};

}  // namespace game::events
