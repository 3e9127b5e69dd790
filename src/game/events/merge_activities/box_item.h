#pragma once

#include "engine/animation/tween.h"
#include "game/ui/interactable.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Text;
}  // namespace engine
namespace game::board {
class Item;
class ItemSettings;
}  // namespace game::board
namespace game::orders {
class ItemContainer;
}

namespace game::events {

class MergeActivity;
class MergeActivityDialog;

// The box button of an activity's dialog: the next of the waiting items, and their number. The items themselves are
// the activity's; this keeps only views, in containers of which the last shows what a tap will take.
class BoxItem : public ui::Interactable {
 public:
  static void Describe(Fields<BoxItem>& fields);

  void Init(Ref<MergeActivityDialog> mergeActivityDialog);
  Ref<engine::Button> Button() const { return _button; }

  bool IsShown() const { return _isShown; }
  void Show(bool smoothly, float time = 0, float delay = 0);
  void Hide(bool smoothly, float time = 0, float delay = 0);

  // For an item that found no room on the board: the first makes it the activity's, the second flies its view in.
  void AttachItem(Ref<board::Item> item);
  void AddItem(Ref<board::Item> item, bool smoothly, float time, Action onComplete);

  // Shows that item as the next one.
  void UpdateContent(Ref<board::ItemSettings> itemSettings, bool smoothly);
  void UpdateCountLabel();
  Ref<orders::ItemContainer> GiveLastItemContainer() const;
  void RemoveContainer(Ref<orders::ItemContainer> itemContainer);

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  Ref<orders::ItemContainer> CreateItemContainer();
  void Fill(Ref<orders::ItemContainer> container, Ref<board::Item> item);
  void Land(Ref<orders::ItemContainer> container, const std::string& record);
  void RemoveLastContainer();
  void UpdateSortingOrderContainers();

  Ref<SceneObject> _root;
  Ref<engine::Button> _button;
  Ref<Text> _countLabel;
  Ref<SceneObject> _containersDummy;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Canvas> _canvas;
  Ref<orders::ItemContainer> _itemContainerPrefab;

  Ref<MergeActivityDialog> _mergeActivityDialog;
  Ref<MergeActivity> _activity;
  // Newest first.
  std::vector<Ref<orders::ItemContainer>> _itemContainers;
  bool _isShown = false;
  Tween _alphaLtd;
  Tween _scaleRootLtd;
};

}  // namespace game::events
