#pragma once

#include "game/prelude.h"
#include "game/ui/dialogs/type_dialog.h"

namespace game::events {

class ChainData;

// Placeholder: answers as when nothing is running.
class SlotItem : public Component {
 public:
  void Init(ui::TypeDialog /*typeDialog*/, Ref<ChainData> /*chainData*/, bool /*needBuildRewardPanel*/) {}
  void TrySetActiveTransitionObject(bool /*isActive*/) {}
  void OnContainsCreatedItem(bool /*smoothly*/) {}
  void OnNotContainsCreatedItem(bool /*smoothly*/) {}
};

}  // namespace game::events
