#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/ui/interactable.h"

namespace engine {
class Button;
class Canvas;
class Text;
}  // namespace engine

namespace game::hud {

class InfoItem;

// The buy button on a cell of the item info dialog whose item is on sale.
class SaleMarker : public ui::Interactable {
 public:
  static void Describe(Fields<SaleMarker>& fields);

  void Init(Ref<InfoItem> infoItem);
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

  bool IsShown() const { return _isShown; }
  void Show(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});
  void Hide(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});

  void SetSortingLayerAndOrder(std::string_view layer, int order);
  void SetSortingLayer(std::string_view layer);
  void SetSortingOrder(int order);

 private:
  void InitCost();
  void BuyOffer();

  Ref<Canvas> _canvas;
  Ref<Button> _buyButton;
  Ref<Text> _buyButtonText;

  Ref<InfoItem> _infoItem;
  int _costBuy = 0;
  bool _isShown = true;
  Tween _scaleLtd;
};

}  // namespace game::hud
