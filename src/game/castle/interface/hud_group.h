#pragma once

#include "game/shell/helpers/game_object_info.h"

namespace game::castle {

// A group of controls that slides off one edge of the screen and back. It is switched off while it is away.
class HudGroup : public Object {
 public:
  // Takes the object's present place as its resting place. `edge` is kUp, kLeft, kRight or kDown.
  void Init(NodeRef object, Vec2 edge);

  shell::GameObjectInfo& Info() { return _info; }
  const shell::GameObjectInfo& Info() const { return _info; }
  // True from the start of a show.
  bool IsShown() const { return _isShown; }
  bool IsShowComplete() const { return _isShowComplete; }

  // Both give the seconds until the slide ends. A group that is already on that way completes at once, and gives 0.
  // A group out of view is only switched on and counted as shown, and stays where it is until its screen comes in.
  float Show(bool smoothly, float delay, Action onComplete = {}, bool isInView = true);
  float Hide(bool smoothly, float delay, Action onComplete = {});

 private:
  shell::GameObjectInfo _info;
  bool _movesSideways = false;
  bool _isShown = true;
  bool _isShowComplete = true;
};

}  // namespace game::castle
