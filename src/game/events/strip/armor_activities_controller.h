#pragma once

#include "game/events/strip/armor_activity_item.h"

namespace game::events::strip {

// The dig on the board screen: keeps its strip button while it runs, and opens the dialogs that it owes (the start
// notice, the last look, the end notice).
class ArmorActivitiesController : public Object {
 public:
  void Init();
  void OnReadyForInteraction() { TryOpenDigDialogs(0); }

  // None while the dig rests.
  Ref<ArmorActivityItem> DigItem() const { return _digItem; }
  // For a dialog of the dig as it closes: shows the player the way back.
  void BlinkDigItem();

  // Opens the board, or the notice that is due. Behind an open dialog it waits its turn, and gives false. With
  // `needBlink` the strip button blinks once the board has closed; `immediately` leaves out its opening animation.
  bool OpenDigDialogs(float delay, bool needBlink, bool immediately);

 private:
  void UpdateStateArmorItem(bool smoothly);
  void CreateArmorItem();
  bool TryOpenDigDialogs(float delay);
  void OnChangeState();
  void OnChangeLastChance();

  Ref<ArmorActivityItem> _digItem;
};

}  // namespace game::events::strip
