/*
 * Shows one item that an order asks for: a backing whose sprite follows the order's standing in
 * the series, and the item's picture on top.
 */
#include "game/side_events/academy/academy_sub_task_item.h"

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "game/board/items/item.h"
#include "game/orders/views/view_helpers.h"
#include "game/profile/user.h"
#include "game/shell/settings/game_resources.h"
#include "game/side_events/academy/academy.h"
#include "game/side_events/academy/academy_task_look.h"
#include "game/side_events/academy/academy_tasks_item.h"

namespace game::side_events {
namespace {

constexpr float kItemScale = 0.75f;

}  // namespace

REGISTER_CLASS(AcademySubTaskItem);

void AcademySubTaskItem::Describe(Fields<AcademySubTaskItem>& fields) {
  fields.Required("_substrate", &AcademySubTaskItem::_substrate);
  fields.Required("_dummy", &AcademySubTaskItem::_dummy);
}

// The look comes from comparing the completed count, which starts at 0, with the order's number,
// which starts at 1: with 4 completed, order 5 is in play. It is read once, at Init.
void AcademySubTaskItem::Init(const AcademyTasksItem& academyTasksItem, const orders::SubTaskData& subTaskData) {
  const Academy& academy = Player().Academy();
  const auto look = AcademyTaskLook::Of(academy.currentTaskIndex, academy.GetTaskId(academyTasksItem.TaskData()));
  _substrate->SetSprite(shell::GameResources::GetSpriteByName(look.item));

  const Ref<board::ItemSettings> settings = subTaskData.FindItemSettings();
  const Ref<board::Item> item = settings ? orders::CreateItemPicture(settings->GetSerializeData(), _dummy) : nullptr;
  // Without settings or a picture the backing stays empty.
  if (!item) return;
  item->SetScaleRoot(kItemScale);
  item->SetEnableOverrideSorting(false);
}

}  // namespace game::side_events
