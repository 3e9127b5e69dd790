#pragma once

#include "game/profile/rewards/type_reward.h"
#include "game/ui/items/flying_icon.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine
namespace game::board {
class Item;
}

namespace game::hud::ChestReward {

// One kind of reward with its count, as reward dialogs fly it out and reward panels list it.
class RewardItem : public ui::FlyingIcon {
 public:
  // The places. Each has a count label of its own.
  static constexpr std::string_view kDialog = "dialog";
  static constexpr std::string_view kPanel = "panel";
  static constexpr float kShownScale = 1.35f;

  static void Describe(Fields<RewardItem>& fields);
  // A view of that kind, from its template. `None` is an assertion, and gives nothing.
  static Ref<RewardItem> Create(profile::TypeReward type, Ref<SceneObject> parent, std::string_view place);

  profile::TypeReward GetTypeReward() const { return _typeReward; }
  // Before the first count.
  void SetPlace(std::string_view value) { _place = value; }
  int Count() const { return _count; }
  void SetCount(int count);
  void AddDeltaCount(int delta) { SetCount(_count + delta); }
  void UpdateCountText();

  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;
  virtual void SetEnableOverrideSorting(bool /*value*/) {}
  virtual void AddDeltaSortingOrder(int /*delta*/) {}

  // Starts at once, whatever the delay.
  void MoveToLocalPosition(Vec2 position, float time, float /*delay*/ = 0, Action onComplete = {},
                           Ease easy = Ease::Linear) {
    FlyingIcon::MoveToLocalPosition(position, time, 0, std::move(onComplete), easy);
  }
  void Show(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});
  void Hide(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});
  void PlayParticleSystem();
  // It rises and vanishes.
  void PlayTakeAnimation(float delay, Action onComplete = {});

 private:
  void SetShown(bool isShown, bool smoothly, float time, float delay, Action onComplete);

  profile::TypeReward _typeReward = profile::TypeReward::None;
  Ref<Text> _textForDialog;
  Ref<Text> _textForPanel;
  bool _showSingleCount = false;
  Ref<ParticleSystem> _particleSystem;

  int _count = 0;
  std::string _place;
};

// A reward with a fixed icon.
class SimpleRewardItem : public RewardItem {
 public:
  void SetEnableOverrideSorting(bool value) override;
  void AddDeltaSortingOrder(int delta) override;
};

// A reward that is given its picture, as a rule a board item.
class CustomRewardItem : public RewardItem {
 public:
  static void Describe(Fields<CustomRewardItem>& fields);

  void SetCustomReward(Ref<SceneObject> picture);
  // The picture's name in lower case; empty without one.
  std::string GetCustomRewardName() const;

  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;
  // Leaves the panel's count where it is.
  void AddDeltaSortingOrder(int delta) override;

 private:
  Ref<board::Item> BoardItem() const;

  Ref<Canvas> _countTextDialogCanvas;
  Ref<Canvas> _countTextPanelCanvas;
  Ref<SceneObject> _customReward;
};

}  // namespace game::hud::ChestReward
