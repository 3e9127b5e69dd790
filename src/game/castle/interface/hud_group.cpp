/*
 * Moves one group of controls between its resting place and its hidden place, along one axis. The
 * shown flag flips as soon as a call starts, so repeated calls in the same direction start no
 * second slide and call back at once.
 */
#include "game/castle/interface/hud_group.h"

namespace game::castle {
namespace {

using shell::GameObjectInfo;

constexpr float kTimeToHideAndShowHud = 0.4f;

}  // namespace

void HudGroup::Init(NodeRef object, Vec2 edge) {
  _info = GameObjectInfo(object);
  _movesSideways = edge.x != 0;
}

float HudGroup::Show(bool smoothly, float delay, Action onComplete, bool isInView) {
  if (_isShown) {
    onComplete();
    return 0;
  }
  _isShown = true;
  // Out of view there is no slide: a running move is cancelled, the group is switched on where it
  // stands, and the show counts as complete.
  if (!isInView) {
    _info.TryCancelMoveLtd();
    _info.GameObject()->SetActive(true);
    _isShowComplete = true;
    onComplete();
    return 0;
  }
  _isShowComplete = false;
  const auto arrive = [this, onComplete] {
    _isShowComplete = true;
    onComplete();
  };
  if (smoothly) {
    const auto slide =
        _movesSideways ? &GameObjectInfo::MoveToInitAnchoredPositionX : &GameObjectInfo::MoveToInitAnchoredPositionY;
    (_info.*slide)(kTimeToHideAndShowHud, delay, Ease::OutQuart, {this, arrive});
  } else {
    _info.ReturnToInitAnchoredPosition();
    arrive();
  }
  // The delay counts too: a smooth show with a delay of 0.2 gives 0.6.
  return kTimeToHideAndShowHud + delay;
}

float HudGroup::Hide(bool smoothly, float delay, Action onComplete) {
  if (!_isShown) {
    onComplete();
    return 0;
  }
  _isShown = false;
  const auto leave = [this, onComplete] {
    // The switch-off comes only here, after the slide, so the group stays visible while it leaves.
    _info.ReturnToHideAnchoredPosition(true);
    onComplete();
  };
  if (smoothly) {
    const auto slide =
        _movesSideways ? &GameObjectInfo::MoveToHideAnchoredPositionX : &GameObjectInfo::MoveToHideAnchoredPositionY;
    (_info.*slide)(kTimeToHideAndShowHud, delay, Ease::InQuart, {this, leave});
  } else {
    leave();
  }
  return kTimeToHideAndShowHud + delay;
}

}  // namespace game::castle
