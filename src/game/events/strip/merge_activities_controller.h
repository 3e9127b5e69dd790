#pragma once

#include "game/prelude.h"
#include "game/ui/dialogs/type_dialog.h"

namespace game::board {
class Item;
}
namespace game::events {
class MergeActivity;
class MergeActivityItem;
}  // namespace game::events

namespace game::events::strip {

// The merge activities on the board screen: keeps a strip button for each that runs, opens the dialogs that they owe
// (the announcement, the last look, the payout), and takes in the items that orders pay them.
class MergeActivitiesController : public Object {
 public:
  void Init();
  void OnReadyForInteraction();

  // None while the activity has no button.
  Ref<MergeActivityItem> GetItem(Ref<MergeActivity> activity) const;
  Ref<MergeActivityItem> GetCurrentMergeActivityItem() const;

  // Both wait their turn behind an open dialog, and give false when there is nothing to open. With `needBlink` the
  // strip button blinks once the dialog has closed; `immediately` leaves out the opening animation.
  bool OpenDialog(Ref<MergeActivity> activity, float delay, bool needBlink, bool immediately = false);
  bool OpenCurrentTreasuryDialog(float delay, Action onHideComplete);

  void AddItem(Ref<board::Item> item, int count);
  void AttachItem(Ref<board::Item> item, bool smoothly, float time, int count);

 private:
  void UpdateState(Ref<MergeActivity> activity, bool smoothly);
  Ref<MergeActivityItem> CreateItem(Ref<MergeActivity> activity);
  bool CheckNeedOpenDialogs(Ref<MergeActivity> activity, float delay);

  void OnChangeState(Ref<MergeActivity> activity);
  void OnChangeLastChance(Ref<MergeActivity> activity);
  void OnHideDialog(ui::TypeDialog type);

  std::vector<Ref<MergeActivityItem>> _items;
};

}  // namespace game::events::strip
