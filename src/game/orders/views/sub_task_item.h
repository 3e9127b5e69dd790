#pragma once

#include "engine/animation/tween.h"
#include "game/ui/interactable.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine
namespace game::board {
class Item;
class ItemSettings;
}  // namespace game::board

namespace game::orders {

class SaleMarker;
class SubTaskData;

// One requested item in an order's bubble. It turns green and gets a tick while the board holds a match, and a tap
// tells where the item comes from.
class SubTaskItem : public ui::Interactable {
 public:
  static void Describe(Fields<SubTaskItem>& fields);

  // The size of the picture, and of the board item once it has flown in.
  static constexpr float kItemScale = 0.75f;

  void Init(std::shared_ptr<orders::SubTaskData> subTaskData);

  const std::shared_ptr<orders::SubTaskData>& SubTaskData() const { return _subTaskData; }
  // The picture of what is asked for, and its settings.
  Ref<board::Item> Item() const { return _item; }
  Ref<board::ItemSettings> ItemSettings() const;
  // The board item that matches, or none.
  Ref<board::Item> ItemFromField() const { return _itemFromField; }
  void SetItemFromField(Ref<board::Item> item);

  void UpdateCompleteState(bool smoothly);
  void UpdateSaleMarker(bool smoothly);
  void ShowChecker(bool smoothly);
  void HideChecker(bool smoothly);
  // Takes in the board item, to be drawn over the picture.
  void AttachItem(Ref<board::Item> item);

  void SetSortingLayer(std::string_view layer);
  void SetSortingOrder(int order);

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void ChangeSubstrate(bool on, bool smoothly);
  bool IsOnSale() const;
  void ShowSaleMarker(bool smoothly);
  void HideSaleMarker(bool smoothly);

  Ref<engine::Button> _button;
  Ref<CanvasGroup> _substrateOn;
  Ref<CanvasGroup> _substrateOff;
  Ref<SceneObject> _itemDummy;
  Ref<SceneObject> _checker;
  Ref<Canvas> _checkerCanvas;

  Tween _scaleCheckLtd;
  Tween _alphaSubstrateOnLtd;
  Tween _alphaSubstrateOffLtd;
  Ref<SaleMarker> _saleMarker;
  bool _isComplete = false;
  Ref<board::Item> _item;
  Ref<board::Item> _itemFromField;
  std::shared_ptr<orders::SubTaskData> _subTaskData;
};

}  // namespace game::orders
