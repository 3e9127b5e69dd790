#pragma once

#include "game/prelude.h"
#include "game/ui/interactable.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine
namespace game::board {
class Item;
class ItemSettings;
}  // namespace game::board

namespace game::hud {

class SaleMarker;

// One cell of the item info dialog: an item, or a question mark for one that the player has yet to meet.
class InfoItem : public ui::Interactable {
 public:
  static void Describe(Fields<InfoItem>& fields);

  void Init();
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

  // None for a question mark.
  Ref<board::ItemSettings> ItemSettings() const { return _itemSettings; }
  void UpdateItem(Ref<board::ItemSettings> settings);
  void UpdateSpriteSubstrate(Ref<Sprite> sprite);
  void UpdateNumber(int number);
  void EnableNumber(bool enable);
  void EnableArrow(bool enable);
  void EnableQuestion(bool enable);
  void EnableAboutButton();

  void SetSortingLayerAndOrder(std::string_view layer, int order);
  void SetSortingLayer(std::string_view layer);
  void SetSortingOrder(int order);

  // ---- The sale
  // Its item is on sale and not bought yet.
  bool IsOnSale() const;
  void UpdateSaleMarker(bool smoothly);
  // A copy of the picture floats away.
  void PlayTakeAnimation(float delay, Action onComplete = {});

 private:
  void OpenInfoDialog();
  void ShowSaleMarker(bool smoothly, Action onComplete = {});
  void HideSaleMarker(bool smoothly, Action onComplete = {});

  Ref<SceneObject> _itemDummy;
  Ref<Image> _substarateImage;
  Ref<Text> _numberLabel;
  Ref<SceneObject> _arrow;
  Ref<SceneObject> _question;
  Ref<ui::AnimatedButton> _aboutButton;

  Ref<board::ItemSettings> _itemSettings;
  Ref<board::Item> _item;
  Ref<SaleMarker> _saleMarker;
};

}  // namespace game::hud
