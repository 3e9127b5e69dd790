#pragma once

#include "game/prelude.h"
#include "game/ui/dialogs/type_dialog.h"

namespace engine {
class Image;
}
namespace game::board {
class Item;
}

namespace game::events {

class ChainData;

// The picture of one chain: its target once that has been created, and a lock while its stage has not been reached.
// Placeholder: builds no reward panel.
class SlotItem : public Component {
 public:
  static void Describe(Fields<SlotItem>& fields);

  void Init(ui::TypeDialog typeDialog, Ref<ChainData> chainData, bool needBuildRewardPanel);
  void TrySetActiveTransitionObject(bool isActive);
  void OnContainsCreatedItem(bool smoothly) { TryCreateItem(smoothly); }
  void OnNotContainsCreatedItem(bool /*smoothly*/) {}

 private:
  void TryCreateItem(bool smoothly);

  Ref<Image> _slotImage;
  Ref<SceneObject> _lockDummy;
  Ref<SceneObject> _itemDummy;
  Ref<SceneObject> _transitionObject;
  Ref<ChainData> _chainData;
  Ref<board::Item> _item;
};

}  // namespace game::events
