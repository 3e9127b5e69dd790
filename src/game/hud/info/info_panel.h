#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/ui/interactable.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine
namespace game::board {
class BubbleItem;
class Cell;
class Chest;
class Chip;
class Factory;
class Item;
class Spawner;
}  // namespace game::board
namespace game::ui {
class AnimatedText;
}  // namespace game::ui

namespace game::hud {

class AdvertisingButton;
class CrystalsButton;
class InfoPanelButton;
class StarButton;
class TimeButton;

// Tells what the selected item or bubble is, and offers what can be done with it: selling it, starting its timer, or
// cutting that short for crystals or an advertisement. It keeps its last content while it is hidden.
class InfoPanel : public ui::Interactable {
 public:
  static void Describe(Fields<InfoPanel>& fields);

  void InitButtons();
  void SetCell(Ref<board::Cell> cell);
  void SetBubbleItem(Ref<board::BubbleItem> bubbleItem);
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

  bool IsShown() const { return _isShown; }
  void SetIsShown(bool value) { _isShown = value; }
  void SetLocalPosition(Vec2 position);
  void MoveToLocalPosition(Vec2 position, float time, Action onComplete, Ease ease);
  // Draws the eye to the description.
  void PlayBlinkHeaderThree(float delay);

  void SetSortingLayerAndOrder(std::string_view layer, int order);
  void SetSortingLayer(std::string_view layer);
  void SetSortingOrder(int order);
  // Moves the panel alone, without the item's picture and the about button.
  void SetDeltaSortingOrder(int delta);
  const std::string& GetSortingLayer() const;
  int GetSortingOrder() const;

 private:
  // The most crystals' worth of waiting that an advertisement skips for a chest or a generator's cool-down.
  static constexpr int kMaxCostForAdvertising = 5;

  // ---- The content
  void SetContent(Ref<board::Item> item, Ref<board::BubbleItem> bubbleItem);
  void Refresh();
  void CastTypes();
  void TryAddListeners();
  void Hide();
  bool IsBoxed() const;
  bool IsForSale() const;
  // 0 unless a generator is selected and waits.
  int GetSpawnerCost() const;
  bool IsBubbleWorthAdvertising() const;

  // ---- The picture and the four lines: level, title, description and status
  void UpdateAboutButton();
  void UpdateItemView();
  void UpdateHeader_1();
  void UpdateHeader_2();
  void UpdateHeader_3();
  void UpdateHeader_4(bool smoothly);
  std::string GetDescription() const;
  std::optional<int> GetStatusTextId() const;

  // ---- The row of buttons
  void UpdateOffer(bool smoothly);
  void UpdateButtons(bool smoothly);
  void UpdateBubbleButtons(bool smoothly);
  void UpdateChestButtons(bool smoothly);
  void OfferCrystals(int cost, bool smoothly);
  void SetButtonShown(Ref<InfoPanelButton> button, bool isShown, bool smoothly, Ease hideEase = Ease::InExpo,
                      Action onComplete = {});
  void ForceRebuildButtonsContainer();

  // ---- The actions
  void OnClickStarButton();
  void OnClickAboutButton();
  void OnClickCrystalButton();
  void OnClickAdvertisingButton();
  void OnClickTimeButton();

  Ref<Canvas> _canvas;
  Ref<SceneObject> _itemDummy;
  Ref<Text> _header_1;
  Ref<Text> _header_2;
  Ref<ui::AnimatedText> _header_3;
  Ref<ui::AnimatedText> _header_4;
  Ref<ui::AnimatedButton> _aboutButton;
  Ref<StarButton> _starButton;
  Ref<AdvertisingButton> _advertisinButton;
  Ref<CrystalsButton> _crystalsButton;
  Ref<TimeButton> _timeButton;
  Ref<SceneObject> _buttonsContainer;

  // The selected item, or the one inside the selected bubble. It is also the one of the four kinds that fits.
  Ref<board::Item> _item;
  Ref<board::Chip> _chip;
  Ref<board::Spawner> _spawner;
  Ref<board::Factory> _factory;
  Ref<board::Chest> _chest;
  Ref<board::BubbleItem> _bubbleItem;
  Ref<board::Item> _iteView;
  Tween _moveLtd;
  bool _isShown = false;
};

}  // namespace game::hud
