#pragma once

#include "engine/animation/tween.h"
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
class MergeActivityDialog;
class RewardPanel;

// The picture of one chain: its target once that has been created, and a lock while its stage has not been reached. In
// the activity's dialog it also carries the chain's reward panel.
class SlotItem : public Component {
 public:
  static void Describe(Fields<SlotItem>& fields);

  void Init(Ref<events::MergeActivityDialog> mergeActivityDialog, Ref<events::ChainData> chainData);
  // A mere picture, for the treasury.
  void Init(ui::TypeDialog typeDialog, Ref<events::ChainData> chainData);

  Ref<events::ChainData> ChainData() const { return _chainData; }
  Ref<events::MergeActivityDialog> MergeActivityDialog() const { return _mergeActivityDialog; }
  // Where the progress bar ends while this is the last slot reached.
  Ref<SceneObject> DummyForProgress() const { return _dummyForProgress; }

  // The arrow to the next slot.
  void TrySetActiveTransitionObject(bool isActive);
  void OnContainsCreatedItem(bool smoothly);
  void OnNotContainsCreatedItem(bool smoothly);

 private:
  void TryBuildRewardPanel();
  void CreateLockObject();
  void TryCreateItem(bool smoothly);

  Ref<Image> _slotImage;
  Ref<SceneObject> _lockDummy;
  Ref<SceneObject> _itemDummy;
  Ref<SceneObject> _bubbleDummy;
  Ref<SceneObject> _dummyForProgress;
  Ref<SceneObject> _transitionObject;

  Ref<events::MergeActivityDialog> _mergeActivityDialog;
  Ref<events::ChainData> _chainData;
  Ref<board::Item> _item;
  Ref<RewardPanel> _rewardPanel;
};

}  // namespace game::events
