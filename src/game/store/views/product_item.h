#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/store/views/take_animation.h"

namespace engine {
class Text;
}
namespace game::board {
class Item;
class ItemSettings;
}  // namespace game::board
namespace game::events {
class ProductData;
}

namespace game::store {

// One product on a card of the store: a picture and a count. The picture is the template's own, or is given to it.
class ProductItem : public Component {
 public:
  static void Describe(Fields<ProductItem>& fields);
  // From the template of that name in "Dialogs/Store/ProductItems".
  static Ref<ProductItem> Create(std::string_view name, Ref<SceneObject> parent);
  // The same, showing the line's count and, for a `Custom` line, its item.
  static Ref<ProductItem> Create(std::string_view name, Ref<SceneObject> parent, const events::ProductData& line);

  Ref<SceneObject> Dummy() const { return _dummy; }
  Ref<board::Item> Item() const { return _item; }
  Ref<SceneObject> ObjectGame() const { return _objectGame; }

  void Init(Ref<SceneObject> obj);
  // Shows that item, in place of any other.
  void Init(Ref<board::ItemSettings> itemSettings);
  void SetCount(int count);

  void ShowCount(bool smoothly, float delay);
  void HideCount(bool smoothly, float delay);
  void ShowScale(float delay, Action onComplete = {});
  void HideScale(float delay, Action onComplete = {});
  void PlayTakeAnimation(float delay, Action onComplete = {});

 protected:
  virtual float ItemScale() const { return 0.7f; }
  virtual TakeTimes TakeAnimationTimes() const { return kSlowTake; }

 private:
  Ref<SceneObject> _dummy;
  Ref<Text> _countText;
  Ref<board::Item> _item;
  Ref<SceneObject> _objectGame;
  Tween _countLtd;
  Tween _scaleLtd;
};

// A product on the page of a special offer.
class EventProductItem : public ProductItem {
 private:
  float ItemScale() const override { return 0.8f; }
  TakeTimes TakeAnimationTimes() const override { return kQuickTake; }
};

}  // namespace game::store
