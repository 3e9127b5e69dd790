#pragma once

#include "engine/animation/tween.h"
#include "game/events/treasury/treasury_settings.h"
#include "game/ui/interactable.h"

namespace game::ui {
class AdvertisingStateVisualizer;
class Counter;
}  // namespace game::ui

namespace game::events {
class ChainData;
class MergeActivity;
class TreasuryDialog;
class TreasuryRewardItem;
}  // namespace game::events

namespace game::events::Treasury {

// One side of a row, the free or the paid: its rewards, the mark that holds the take button, and the tick that follows.
struct RewardSide {
  static void Describe(Fields<RewardSide>& fields);

  void Build(const TreasuryRewards& rewards, Ref<board::ItemSettings> activityItem);
  void UpdateMarks(bool canTake, bool isTaken, bool smoothly);
  void PlayTakeReward(Ref<SceneObject> animationParent, Action onComplete) const;

  Ref<SceneObject> container;
  Ref<SceneObject> takeMarker;
  Ref<SceneObject> checker;
  Ref<Button> takeButton;

  bool isTaking = false;
  std::vector<Ref<TreasuryRewardItem>> views;
  Vec2 initTakeMarkerScale;
  Vec2 initCheckerScale;
  Tween takeMarkerLtd;
  Tween checkerLtd;
};

// A row of the treasury: the chain's slot between its free and its paid reward. Whether the chain is open is settled
// when the row is built.
class ChainItem : public ui::Interactable {
 public:
  static void Describe(Fields<ChainItem>& fields);

  void Init(Ref<TreasuryDialog> treasuryDialog, Ref<MergeActivity> activity, int chainId);
  void UpdateRewardMarkers(bool smoothly);

  int ChainId() const { return _chainId; }
  bool IsCompleted() const { return _isCompleted; }
  bool IsAvailableByStage() const;
  bool IsHaveRewardToTake() const { return CanTakeFree() || CanTakePaid(); }

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  bool CanTakeFree() const;
  bool CanTakePaid() const;
  void InitAdvertisingState();
  void CreateSlot();

  void OnClickByFreeRewardButton();
  void OnClickByPaidRewardButton();
  void TakeFreeReward();
  void PlayTakeReward(RewardSide& side);

  Ref<SceneObject> _foundItemDummy;
  RewardSide _free;
  RewardSide _paid;
  Ref<SceneObject> _lockObject;
  Ref<SceneObject> _clapperboard;
  Ref<ui::Counter> _counter;
  Ref<ui::AdvertisingStateVisualizer> _advertisingStateVisualizer;

  Ref<TreasuryDialog> _treasuryDialog;
  Ref<MergeActivity> _mergeActivity;
  Ref<ChainData> _chainData;
  int _chainId = 0;
  bool _isCompleted = false;
  bool _freeRewardIsAdvertising = false;
  Vec2 _initLockScale;
  Tween _lockLtd;
};

}  // namespace game::events::Treasury
