#pragma once

#include <string>

#include "game/prelude.h"

namespace game::board {
class ItemSettings;
}

namespace game::devtools {

// A hub through which a tool outside the game can ask for changes to the board and the flags. The game itself neither
// raises its events nor subscribes to them.
class GameDebugProvider {
 public:
  using Item = Ref<board::ItemSettings>;

  static GameDebugProvider& Instance();

  Event<> OnRepaint;
  Event<Item> OnCreateItem;
  Event<Item> OnCreateItemInBox;
  Event<Item> OnCreateItemInBubble;
  Event<Item> OnCreateItemInEventGameField;
  Event<int, int> OnRemoveItem;
  Event<const std::string&, const std::string&> OnCreateFlag;
  Event<const std::string&> OnRemoveFlag;
  Event<> OnRemoveAllItemsInGameField;
  Event<> OnRemoveAvailableItems;
  Event<> OnLoadGameField;
  Event<> OnMakeCompleteTasks;
  Event<> OnMoveItemFromFieldToBoxItems;

  void CreateItem(Item item) { OnCreateItem.Raise(item); }
  void CreateItemInBox(Item item) { OnCreateItemInBox.Raise(item); }
  void CreateItemInBubble(Item item) { OnCreateItemInBubble.Raise(item); }
  void CreateItemInEventGameField(Item item) { OnCreateItemInEventGameField.Raise(item); }
  void RemoveItem(int x, int y) { OnRemoveItem.Raise(x, y); }
  void CreateFlag(const std::string& nameFlag, const std::string& valueFlag) {
    OnCreateFlag.Raise(nameFlag, valueFlag);
  }
  void RemoveFlag(const std::string& nameFlag) { OnRemoveFlag.Raise(nameFlag); }
  void RemoveAllItemsInGameField() { OnRemoveAllItemsInGameField.Raise(); }
  void RemoveAvailableItems() { OnRemoveAvailableItems.Raise(); }
  void LoadGameField() { OnLoadGameField.Raise(); }
  void MakeCompleteTasks() { OnMakeCompleteTasks.Raise(); }
  void MoveItemFromFieldToBoxItems() { OnMoveItemFromFieldToBoxItems.Raise(); }

  // These two act on the running game directly. The first takes a `TypeActivity`.
  static void CreateByActivity(int activity);
  static void PassTutorials();
};

}  // namespace game::devtools
