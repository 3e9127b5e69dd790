/*
 * Ties a gift button to the dialog that opens its rewards, and scales a tick mark to show whether
 * the gift was taken. Init has to run before a click arrives, since the handler calls the stored
 * dialog.
 */
#include "game/side_events/dig/armor_stage_reward_item.h"

#include "engine/core/class_registry.h"
#include "game/side_events/dig/armor_dialog.h"
#include "game/ui/animation/transition.h"
#include "game/ui/buttons/animated_button.h"

namespace game::side_events {

REGISTER_CLASS(ArmorStageRewardItem);

void ArmorStageRewardItem::Describe(Fields<ArmorStageRewardItem>& fields) {
  fields.Required("_dummy", &ArmorStageRewardItem::_dummy);
  fields.Required("_button", &ArmorStageRewardItem::_button);
  fields.Required("_checkerObject", &ArmorStageRewardItem::_checkerObject);
}

void ArmorStageRewardItem::Init(Ref<ArmorDialog> dialog, Ref<profile::Rewards> rewards) {
  _armorDialog = dialog;
  _rewards = rewards;
  ListenTo(_button);
}

void ArmorStageRewardItem::SetTaken(bool isTaken, bool smoothly) {
  // Only a change animates the tick. _isTaken starts as true, so a first call with false does hide
  // the tick, while a first call with true leaves it untouched.
  if (std::exchange(_isTaken, isTaken) == isTaken) return;
  ui::Pop(isTaken, smoothly, 0).Scale(_checkerLtd, _checkerObject, isTaken ? kOne : kZero);
}

bool ArmorStageRewardItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Interactable::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _button)) _armorDialog->OpenRewardsPanel(this);
  return true;
}

}  // namespace game::side_events
