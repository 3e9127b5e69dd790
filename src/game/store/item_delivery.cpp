/*
 * Delivers store items to the box of pending items, or holds them in the profile until that box
 * can be used. PutInBox chooses between the two ways, and DeliverHeldItems later empties the held
 * list through PutInBox. Both ask FindBox, so they agree on when the box is ready.
 */
#include "game/store/item_delivery.h"

#include "game/board/generators/game_screen.h"
#include "game/board/settings/item_settings.h"
#include "game/merge/merge_controller.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/user.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"

namespace game::store {
namespace {

constexpr std::string_view kHeldItemsFlag = "store_held_items";

// None until the board screen has loaded far enough to save what the box is given.
Ref<orders::BoxController> FindBox() {
  const auto scene = App().MainScene();
  const Ref<board::GameScreen> screen = scene ? scene->GameScreen : nullptr;
  return screen && screen->IsSaveAvailableForCloud() ? screen->EventsController->BoxController() : nullptr;
}

std::vector<std::string> HeldRecords() {
  return shell::ListExtensions::Deserialize<std::string>(Player().GetFlagString(kHeldItemsFlag));
}

}  // namespace

void PutInBox(Ref<board::ItemSettings> item) {
  if (const Ref<orders::BoxController> box = FindBox()) {
    box->AddItemData(item);
    box->UpdateBoxItem(true);
    return;
  }
  // The whole list is read, extended and written back, which keeps the order and the duplicates:
  // the same item bought twice is held as two records.
  std::vector<std::string> records = HeldRecords();
  records.push_back(item->Serialize());
  Player().SetFlag(kHeldItemsFlag, shell::ListExtensions::Serialize(records));
}

bool DeliverHeldItems() {
  // This check has to come first. Without a box, PutInBox would add the records to the held list
  // again, and clearing the flag below would then lose them.
  if (!FindBox()) return false;
  if (!Player().IsHaveFlag(kHeldItemsFlag)) return true;
  for (const std::string& record : HeldRecords()) {
    // A record that matches no item settings is skipped, and it goes away with the rest when the
    // flag is cleared.
    if (const auto item = merge::MergeController::Instance().FindItemSettings(record)) PutInBox(item);
  }
  Player().ClearFlag(kHeldItemsFlag);
  return true;
}

}  // namespace game::store
