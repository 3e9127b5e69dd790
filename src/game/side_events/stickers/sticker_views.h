#pragma once

#include "game/board/settings/item_settings.h"
#include "game/ui/items/flying_icon.h"

namespace engine {
class Animator;
}
namespace game::board {
class Item;
}

namespace game::side_events {

namespace Stickers {

// Covers a sticker that waits to be taken.
class Chest : public Component {
 public:
  static void Describe(Fields<Chest>& fields);

  void PlayTakeAnimation();

 private:
  Ref<Animator> _animator;
};

}  // namespace Stickers

// The crystal, or the point of energy, that comes out of a sticker's chest.
class StickerAdditionalRewardItem : public ui::FlyingIcon {
 public:
  static constexpr float kTime = 0.3f;

  void Show(bool smoothly, float delay, Action onComplete = {});
  void Hide(bool smoothly, Action onComplete = {});

 private:
  void SetShown(bool isShown, bool smoothly, float delay, Action onComplete);

  Tween _scaleLtd;
};

// The item that a group of the main album gives for all its stickers.
class FinishRewardItem : public Component {
 public:
  static void Describe(Fields<FinishRewardItem>& fields);

  void AddItem(Ref<board::ItemSettings> settings);
  Ref<board::Item> Item() const { return _item; }
  // It rises and vanishes.
  void PlayTakeAnimation(float delay, Action onComplete);

 private:
  Ref<SceneObject> _itemDummy;
  Ref<board::Item> _item;
};

}  // namespace game::side_events
