#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game::hud::storage {

class Item;

// One slot in the storage dialog, or the one that is for sale.
class Cell : public Component {
 public:
  static void Describe(Fields<Cell>& fields);

  void Show(bool smoothly, Action onComplete = {});
  void Hide(bool smoothly);
  // False for the slot that is for sale.
  void SetAvailableState(bool available);

  Ref<SceneObject> Dummy() const { return _dummy; }
  bool IsFree() const { return !_item; }
  Ref<Item> GetItem() const { return _item; }
  void AddItem(Ref<Item> item);
  void ForgetItem() { _item = nullptr; }

 private:
  Ref<SceneObject> _root;
  Ref<Image> _substarte;
  Ref<SceneObject> _dummy;

  Ref<Item> _item;
  Tween _showLtd;
};

}  // namespace game::hud::storage
