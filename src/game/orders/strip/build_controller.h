#pragma once

#include "game/prelude.h"

namespace game::orders {

class BuildItem;

// Keeps the build prompt on the strip for as long as the player can pay for something in the castle, and has it say so
// when orders have stopped at the star cap.
class BuildController : public Object {
 public:
  void Init();
  // Once a frame.
  void Update();

  // None while nothing can be built.
  Ref<orders::BuildItem> BuildItem() const { return _buildItem; }

  // Put off while an order is being completed, so that the strip does not shift under the flying items.
  void UpdateBuildEventItems(bool smoothly);
  void LockUpdateBuildEvents(bool value) { _lockUpdateBuildEvents = value; }

 private:
  void UpdateMessage(bool smoothly);

  Ref<orders::BuildItem> _buildItem;
  bool _lockUpdateBuildEvents = false;
  bool _needWaitAllTasksDefaultState = false;
};

}  // namespace game::orders
