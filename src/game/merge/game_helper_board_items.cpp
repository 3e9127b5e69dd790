/*
 * Lists what orders can ask for as the main board stands: all that its generators lead to, or just
 * the chips that lie there free to drag.
 */
#include "game/merge/game_helper_orders.h"

#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/shell/helpers/list_extensions.h"

namespace game::merge::GameHelper {

ItemSettingsList GetAvailableItemsForTasks() {
  return GetAvailableItemsForTasks(board::MainBoard().GetSpawningSettingsForTasks());
}

ItemSettingsList GetAvailableItemsForTasksInGameField() {
  ItemSettingsList items;
  for (const Ref<board::Item>& chip :
       FilterItemsByType(board::MainBoard().GetAllItemsAvailableForDrag(), {board::TypeItem::Chip})) {
    // Chips with the same settings are listed once.
    if (!shell::ListExtensions::Contains(items, chip->ItemSettings())) items.push_back(chip->ItemSettings());
  }
  return items;
}

}  // namespace game::merge::GameHelper
