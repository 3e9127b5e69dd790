#pragma once

#include "engine/animation/tween.h"
#include "game/side_events/stickers/sticker_records.h"

namespace game::ui {
class ProgressFilledRounded;
class ProgressLabel;
}  // namespace game::ui

namespace game::side_events {

namespace MergeActivityStickers {

// The gift at the end of an activity album's bar.
class GiftItem : public Component {
 public:
  static void Describe(Fields<GiftItem>& fields);

  void ShowChecker(bool smoothly);
  void HideChecker(bool smoothly);
  void PlayTakeRewardAnimation(float delay, Action onComplete = {});

 private:
  Ref<SceneObject> _checker;
  Ref<SceneObject> _icon;
  Tween _scaleCheckerLtd;
};

}  // namespace MergeActivityStickers

// Counts the stickers of an activity's album, and pays its gift, once in a run, when all have been taken.
class StickersProgressPanel : public Component {
 public:
  static void Describe(Fields<StickersProgressPanel>& fields);

  void Init(Stickers::TypeMode mode);
  void UpdateProgress(bool smoothly);

 private:
  Ref<events::MergeActivity> GetMergeActivity() const { return Stickers::ActivityOf(_typeMode); }
  void OnTakeSticker() { UpdateProgress(true); }
  void TakeFinalReward();

  Ref<ui::ProgressFilledRounded> _progressFilled;
  Ref<ui::ProgressLabel> _progressLabel;
  Ref<MergeActivityStickers::GiftItem> _finalGiftItem;

  Stickers::TypeMode _typeMode = Stickers::TypeMode::Default;
};

}  // namespace game::side_events
