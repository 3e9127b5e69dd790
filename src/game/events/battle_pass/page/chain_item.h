#pragma once

#include "engine/animation/tween.h"
#include "game/ui/interactable.h"

namespace engine {
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace game::events {

class BattlePass;
class BattlePassChainSettings;
class BattlePassEvent;

namespace Chain {

class RewardItem;

// One row of the ladder, with a free and a golden reward. Its marks are read afresh from the pass at every update.
class ChainItem : public ui::Interactable {
 public:
  static void Describe(Fields<ChainItem>& fields);

  virtual void Init(Ref<BattlePassEvent> page, Ref<events::BattlePassChainSettings> settings);
  Ref<events::BattlePassChainSettings> BattlePassChainSettings() const { return _settings; }
  Ref<RewardItem> FreeRewardItem() const { return _freeRewardItem; }
  Ref<RewardItem> PaidRewardItem() const { return _paidRewardItem; }
  // By earned points, whatever the page shows.
  virtual bool IsOpen() const = 0;
  virtual bool IsTaken(bool isFree) const = 0;

  virtual void SetSortingLayerAndOrder(std::string_view layer, int order) = 0;
  // The completion runs once the marks have settled, even if another update cuts in.
  virtual void UpdateState(bool smoothly, float delay, Action onComplete = {});
  bool OnClickRewardItem(RewardItem& rewardItem);
  void PlayTakeAnimations(float delay, Action onComplete);

 protected:
  BattlePass& Pass() const;
  // As the page shows it.
  virtual bool IsReached() const = 0;
  virtual bool ShowsChecksAndLock() const { return true; }
  virtual void Take(bool isFree) = 0;

  Ref<BattlePassEvent> _battlePassEvent;

 private:
  Ref<RewardItem> _freeRewardItem;
  Ref<RewardItem> _paidRewardItem;
  Ref<events::BattlePassChainSettings> _settings;
};

}  // namespace Chain

// An ordinary level, with its number on a badge that turns to gold once it is reached.
class SimpleChainItem : public Chain::ChainItem {
 public:
  static void Describe(Fields<SimpleChainItem>& fields);

  void Init(Ref<BattlePassEvent> page, Ref<events::BattlePassChainSettings> settings) override;
  int ChainId() const { return _chainId; }
  bool IsOpen() const override;
  bool IsTaken(bool isFree) const override;
  void SetSortingLayerAndOrder(std::string_view layer, int order) override;
  void UpdateState(bool smoothly, float delay, Action onComplete = {}) override;

 private:
  bool IsReached() const override;
  void Take(bool isFree) override;

  Ref<Image> _substrate;
  Ref<Text> _numberChainText;
  Ref<Image> _numberSubstarteCompleteImage;
  Ref<Image> _numberSubstarteLockImage;
  Ref<Canvas> _numberCanvas;
  int _chainId = 0;
  Tween _completeLtd;
  Tween _lockLtd;
};

// The last level, whose golden reward can be taken again and again.
class MainChainItem : public Chain::ChainItem {
 public:
  static void Describe(Fields<MainChainItem>& fields);

  void Init(Ref<BattlePassEvent> page, Ref<events::BattlePassChainSettings> settings) override;
  bool IsOpen() const override;
  bool IsTaken(bool isFree) const override;
  void SetSortingLayerAndOrder(std::string_view layer, int order) override;

 private:
  bool IsReached() const override;
  bool ShowsChecksAndLock() const override { return IsOpen(); }
  void Take(bool isFree) override;

  Ref<Canvas> _descriptionCanvas;
};

}  // namespace game::events
