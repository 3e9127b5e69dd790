#pragma once

#include "engine/animation/tween.h"
#include "game/hud/rewards/reward_tiles.h"
#include "game/side_events/stickers/sticker_records.h"

namespace engine {
class CanvasGroup;
}
namespace game::ui {
class ProgressFilledRounded;
class ProgressLabel;
class SAnimation;
}  // namespace game::ui

namespace game::side_events {

class FinishRewardItem;
class StickerAlbum;
class StickerItem;

// One merge group in an album: its stickers, how many have been taken, and the reward for all of them. That reward is
// paid at the tap that completes the group and only shown leaving later, so closing the album cannot lose it.
//
// The cells come a frame after their places, which keeps the layout still, and are switched off while out of sight.
class StickersGroupContainer : public Component {
 public:
  static void Describe(Fields<StickersGroupContainer>& fields);

  // `onComplete` runs when every cell exists; their pictures follow.
  void Init(Ref<StickerAlbum> album, Ref<merge::MergeSettings> group, Action onComplete);

  Ref<StickerAlbum> Album() const { return _album; }
  Stickers::TypeMode TypeMode() const { return _typeMode; }
  const std::vector<Ref<StickerItem>>& StickerItems() const { return _stickerItems; }

  void Show(bool smoothly, Action onComplete = {});
  void Hide(bool smoothly, Action onComplete = {});
  void HideAlpha(bool smoothly, Action onComplete = {});

  // Nothing waits to be taken just now.
  bool CheckCompleted() const { return Stickers::GetTakeable(_typeMode, *_mergeSettings).empty(); }
  // Every sticker has been taken.
  bool IsCompleteMergeGroup() const;
  bool CheckNotCompleteItemsIsInViewport() const;
  Ref<StickerItem> GetAvailableForTakeStickerItem() const;

  // From the cells: a sticker has been paid for, and its animation has ended.
  void OnStartTakeItem();
  void OnEndTakeItem();

 private:
  void Tick() override;

  int CountItems() const { return static_cast<int>(_mergeSettings->GetAllItemSettings().size()); }
  void ScaleRoot(float scale, bool smoothly, std::string_view curve);
  void UpdateProgress(bool smoothly);
  void BuildStickerItems(Action onComplete);
  void CreateStickerItem(Ref<SceneObject> place);
  void BuildContentInStickerItems(Action onComplete);
  void EnableContainer();
  void DisableContainer();

  void TryBuildFinishReward();
  void GrantFinishReward() const;
  void TryTakeFinishReward();

  Ref<SceneObject> _root;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Text> _headerText;
  Ref<SceneObject> _fihishRewardDummy;
  // These three only in the main album.
  Ref<ui::ProgressFilledRounded> _progressFilledRounded;
  Ref<ui::ProgressLabel> _progressLabel;
  Ref<FinishRewardItem> _finishRewardPrefab;

  Ref<StickerAlbum> _album;
  Stickers::TypeMode _typeMode = Stickers::TypeMode::Default;
  Ref<merge::MergeSettings> _mergeSettings;
  std::vector<Ref<StickerItem>> _stickerItems;
  bool _wasInitialized = false;
  bool _isEnabledContainer = true;
  std::shared_ptr<ui::SAnimation> _scaleAnimation;
  Tween _alphaLtd;

  // The reward's view until it has left: in the main album, and in an activity's.
  Ref<FinishRewardItem> _finishRewardItem;
  Ref<hud::DailyTasksEnd::RewardItem> _rewardItem;
  // An activity's reward.
  Ref<profile::RewardSettings> _rewardSettings;
};

}  // namespace game::side_events
