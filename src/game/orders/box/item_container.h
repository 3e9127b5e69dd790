#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class CanvasGroup;
}
namespace game::board {
class Item;
class ItemSettings;
}  // namespace game::board

namespace game::orders {

// Holds the view of one item in a box of waiting items, and fades it in and out.
class ItemContainer : public Component {
 public:
  static void Describe(Fields<ItemContainer>& fields);

  // Runs once: when the flying item has arrived, or when the container is removed before that.
  Action OnAttachCompleted;
  void InvokeOnAttachCompleted() { std::exchange(OnAttachCompleted, {})(); }

  Ref<SceneObject> Dummy() const { return _dummy; }
  int GetId() const { return _id; }
  void SetId(int id) { _id = id; }
  // The item has finished arriving or appearing.
  bool GetIsCompleted() const { return _isCompleted; }
  void SetIsCompleted(bool value) { _isCompleted = value; }

  // None while empty.
  Ref<board::ItemSettings> ItemSettings() const { return _itemSettings; }
  bool CheckContainsItemSetting(Ref<board::ItemSettings> settings) const { return _itemSettings == settings; }
  void AddItemData(Ref<board::ItemSettings> settings) { _itemSettings = settings; }
  // The view keeps its place on the screen, and becomes a mere picture.
  void AddItem(Ref<board::Item> item);
  // Leaves the container empty.
  Ref<board::Item> GiveItem();

  // Those of the held item.
  void SetSortingLayer(std::string_view layer);
  void SetSortingOrder(int order);
  void SetSortingLayerAndOrder(std::string_view layer, int order);

  void Show(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});
  void Hide(bool smoothly, Action onComplete = {});

 private:
  void Fade(bool smoothly, float alpha, float scale, float time, float delay, Ease ease, Action onComplete);

  Ref<SceneObject> _dummy;
  Ref<CanvasGroup> _canvasGroup;
  int _id = 0;
  bool _isCompleted = false;
  Ref<board::Item> _item;
  Ref<board::ItemSettings> _itemSettings;
  Tween _scaleLtd;
  Tween _alphaLtd;
};

}  // namespace game::orders
