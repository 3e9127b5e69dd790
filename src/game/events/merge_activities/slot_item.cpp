#include "game/events/merge_activities/slot_item.h"

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "game/board/items/item.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/orders/views/view_helpers.h"

namespace game::events {

REGISTER_CLASS(SlotItem);

void SlotItem::Describe(Fields<SlotItem>& fields) {
  fields.Required("_slotImage", &SlotItem::_slotImage);
  fields.Required("_lockDummy", &SlotItem::_lockDummy);
  fields.Required("_itemDummy", &SlotItem::_itemDummy);
  fields.Optional("_transitionObject", &SlotItem::_transitionObject);
}

void SlotItem::Init(ui::TypeDialog typeDialog, Ref<ChainData> chainData, bool /*needBuildRewardPanel*/) {
  _chainData = chainData;
  if (MergeActivitiesController::Instance()->GetMergeActivity(typeDialog)->CheckAvailableByStage(*chainData)) return;
  _slotImage->Node().SetLocalScale(0);
  Assets::Instantiate("Dialogs/MergeActivity/MinstrelFestival/Slots/Lock", _lockDummy);
}

void SlotItem::TrySetActiveTransitionObject(bool isActive) {
  if (_transitionObject) _transitionObject->SetActive(isActive);
}

void SlotItem::TryCreateItem(bool smoothly) {
  if (_item) return;
  _item = orders::CreateItemPicture(_chainData->targetItem->GetSerializeData(), _itemDummy);
  _item->SetEnableOverrideSorting(false);
  _item->Hide(false);
  _item->Show(smoothly);
}

}  // namespace game::events
