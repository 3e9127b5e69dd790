#pragma once

#include "game/board/settings/item_settings.h"
#include "game/ui/interactable.h"

namespace engine {
class Text;
}
namespace game::board {
class Item;
}
namespace game::ui {
class ButtonEventHandler;
}

namespace game::side_events {

class StickersGroupContainer;
namespace Stickers {
class Chest;
}

// One item's place in an album: a question mark until the item has been created, then a chest to tap, and from then on
// the item's picture.
class StickerItem : public ui::Interactable {
 public:
  static void Describe(Fields<StickerItem>& fields);

  void Init(Ref<StickersGroupContainer> container, Ref<board::ItemSettings> itemSettings);
  // Shows what the album's record says. A picture is loaded first, so that may take some frames.
  void BuildContent(Action onComplete);

  Ref<engine::Button> Button() const { return _button; }
  Ref<board::ItemSettings> ItemSettings() const { return _itemSettings; }
  Ref<board::Item> Item() const { return _item; }
  bool AvailableForTake() const { return _availableForTake; }

  void SetNumber(int number);
  void EnableArrow(bool enable) { _arrow->SetActive(enable); }
  void EnableItem() { _root->SetActive(true); }
  void DisableItem() { _root->SetActive(false); }

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  // Pays at once. Does nothing unless the sticker waits to be taken.
  void TakeSticker();

 private:
  void EnableQuestion(bool enable) { _question->SetActive(enable); }
  // Only the feel of a press.
  void EnableInteractivity(bool enable);
  void AddItem(Action onComplete);
  void ShowItem(float delay);
  void CreateChest();
  void CreateCrystal(float delay, Action onComplete);

  Ref<SceneObject> _root;
  Ref<engine::Button> _button;
  Ref<ui::ButtonEventHandler> _buttonEventHandler;
  Ref<SceneObject> _chestDummy;
  Ref<SceneObject> _itemDummy;
  // What the picture is printed on.
  Ref<SceneObject> _paper;
  Ref<Text> _numberLabel;
  Ref<SceneObject> _arrow;
  Ref<SceneObject> _question;

  Ref<StickersGroupContainer> _stickersGroupContainer;
  Ref<board::ItemSettings> _itemSettings;
  Ref<board::Item> _item;
  Ref<Stickers::Chest> _chest;
  bool _availableForTake = false;
};

}  // namespace game::side_events
