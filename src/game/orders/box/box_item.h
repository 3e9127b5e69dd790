#pragma once

#include "game/orders/strip/event_item.h"

namespace game::board {
class Item;
class ItemSettings;
}  // namespace game::board
namespace game::ui {
class Counter;
}

namespace game::orders {

class ItemContainer;

// Whether the box hands this out ahead of other items. None is neither.
bool IsSpawnerOrFactory(Ref<board::ItemSettings> settings);

// The box's strip button. It shows the item that comes out next, and how many are waiting.
class BoxItem : public EventItem {
 public:
  static void Describe(Fields<BoxItem>& fields);

  void Init() override;
  Ref<engine::Button> Button() const { return _button; }
  Ref<SceneObject> ContainersDummy() const { return _containersDummy; }
  void UpdateCountLabel(int count);

  // Shows a new view of these settings in place of the present one.
  void CreateItem(Ref<board::ItemSettings> settings, bool smoothly);
  // Flies an existing view in. It stays on top, unless a generator or factory has the better claim.
  void AttachItem(Ref<board::Item> item, bool smoothly, float time, Action onComplete);
  // The top container, if it holds these settings.
  Ref<ItemContainer> GiveLastItemContainer(Ref<board::ItemSettings> settings) const;
  bool CheckContainsItemSettingsInLastContainer(Ref<board::ItemSettings> settings) const;

  void PlayFocusAnimation() { StartPulse(Target::Button); }
  void StopFocusAnimation();

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;
  void Show(bool smoothly, float time = 0, float delay = 0, Action onComplete = {}, Action onUpdate = {}) override;
  void Hide(bool smoothly, float time = 0, float delay = 0, Action onComplete = {}, Action onUpdate = {}) override;

 private:
  bool CheckLastContainerContainSpawnerOrFactory() const;
  Ref<ItemContainer> CreateItemContainer();
  void Fill(Ref<ItemContainer> container, Ref<board::Item> item);
  void RemoveLastContainer();

  Ref<engine::Button> _button;
  Ref<SceneObject> _containersDummy;
  Ref<ui::Counter> _counter;
  Ref<ItemContainer> _itemContainerPrefab;
  // The last one is the visible top.
  std::vector<Ref<ItemContainer>> _itemContainers;
};

}  // namespace game::orders
