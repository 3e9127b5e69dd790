/*
 * Adds to the flying icon a root, which can move and scale apart from the item itself, and a
 * particle trail that follows the item's sorting. Root tweens have names of their own, "move_root"
 * and "scale_root", so they run beside "move" and "scale" without cancelling them. Timed root
 * methods call their actions at once when there is no root, and setters then do nothing. The
 * root's scale is recorded on creation, and PlayBlink returns to it.
 */
#include "game/ui/items/game_item.h"

#include <algorithm>

#include "engine/animation/particle_system.h"
#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/helpers/game_object_extensions.h"
#include "game/shell/helpers/particle_system_extensions.h"
#include "game/shell/log.h"

namespace game::ui {
namespace {

constexpr int kTrailBehind = 5;

}  // namespace

REGISTER_CLASS(GameItem);

void GameItem::Describe(Fields<GameItem>& fields) {
  fields.Base<FlyingIcon>();
  fields.Optional("_root", &GameItem::_root);
  fields.Optional("_trailParticle", &GameItem::_trailParticle);
}

void GameItem::WhenCreated() {
  // Recorded before anything animates the root, as PlayBlink takes this for its resting scale.
  if (_root) _initScaleRoot = _root->LocalScale();
  _initGlobalPosition = Node().WorldPosition();
  _initScale = Node().LocalScale();
}

bool GameItem::HasRoot() const {
  // A missing root is reported whenever a root method asks for it, with the item's path to find it
  // by.
  if (!_root) shell::Log::Assert("{} has no root", Node().Path());
  return static_cast<bool>(_root);
}

Vec2 GameItem::GetRootLocalPosition() const {
  return HasRoot() ? _root->LocalPosition() : Node().LocalPosition();
}

Ref<GameItem> GameItem::CloneItem() {
  return Instantiate(Ref<GameItem>(this), Node().Parent());
}

void GameItem::SetSortingLayer(std::string_view layer) {
  if (!_canvas) return;
  MoveToLayer(*_canvas, layer);
  if (_trailParticle) _trailParticle->SetLayer(layer);
}

void GameItem::SetSortingOrder(int order) {
  // Without a canvas the trail keeps its order as well, since it is only placed relative to the
  // canvas.
  if (!_canvas) return;
  _canvas->SetOrder(order);
  // The trail is drawn behind its item: order 20 puts it at 15.
  if (_trailParticle) _trailParticle->SetOrder(order - kTrailBehind);
}

void GameItem::SetDeltaSortingOrder(int delta) {
  if (!_canvas) return;
  // Canvas and trail shift by the same amount, which keeps the distance between them.
  _canvas->SetOrder(_canvas->Order() + delta);
  if (_trailParticle) shell::ParticleSystemExtensions::AddDeltaSortingOrder(_trailParticle, delta);
}

void GameItem::MoveCurveToLocalPosition(Vec2 position, float time, float delay, Action onComplete, Action onStart,
                                        float angle, float curveLenght, Ease easy) {
  const std::vector<Vec2> curve =
      shell::CommonFunctions::BuildFlyCurve(Node().LocalPosition(), position, angle, curveLenght);
  // Shares the name "move" with the base's moves, so either kind replaces the other. The start
  // action is tied to the tween, not to this call.
  _ltd.Play("move", Tween::MoveLocalAlong(this, curve, time).Delay(delay).Ease(easy).OnStart(onStart), onComplete);
}

void GameItem::MoveCurveToLocalPosition(std::vector<Vec2> path, float time, float delay, Action onComplete, Ease easy) {
  _ltd.Play("move", Tween::MoveLocalAlong(this, std::move(path), time).Delay(delay).Ease(easy), onComplete);
}

void GameItem::MoveRootToLocalPosition(Vec2 position, float time, float delay, Action onComplete, Ease easy) {
  if (!HasRoot()) return onComplete();
  _ltd.Play("move_root", Tween::MoveLocal(_root, position, time).Delay(delay).Ease(easy), onComplete);
}

void GameItem::SetLocalEulerAnglesZ(float z) {
  _ltd.TryCancelLtd("rotate");
  Node().SetWorldAngle(z);
}

void GameItem::RotateLocalEulerAnglesZ(float to, float time, float delay, Action onComplete, Ease easy) {
  const Tween turn = shell::GameObjectExtensions::RotationLocalEulerAnglesZ(this, Node().WorldAngle(), to, time);
  _ltd.Play("rotate", turn.Delay(delay).Ease(easy), onComplete);
}

void GameItem::SetScaleX(float scaleX) {
  // Goes through SetScale, which also cancels a running "scale" tween; the height stays as it is
  // at this moment.
  SetScale({scaleX, Node().LocalScale().y});
}

void GameItem::SetScaleX(float scale, float time, float delay, Action onComplete, Action onUpdate, Ease ease) {
  // Uses the same name as scaling both axes, so a tween of the width alone also ends one that was
  // changing the height.
  _ltd.Play("scale", Tween::ScaleX(this, scale, time).Delay(delay).Ease(ease).OnUpdate(onUpdate), onComplete);
}

void GameItem::SetRootScale(Vec2 scale) {
  _ltd.TryCancelLtd("scale_root");
  if (HasRoot()) _root->SetLocalScale(scale);
}

void GameItem::SetRootScaleX(float scaleX) {
  if (HasRoot()) SetRootScale({scaleX, _root->LocalScale().y});
}

void GameItem::SetRootScaleX(float scale, float time, float delay, Action onComplete, Action onUpdate, Ease ease) {
  if (!HasRoot()) {
    // One update and then the completion, in the order a tween would give them, so callers that
    // swap a picture on the way still get both calls.
    onUpdate();
    return onComplete();
  }
  _ltd.Play("scale_root", Tween::ScaleX(_root, scale, time).Delay(delay).Ease(ease).OnUpdate(onUpdate), onComplete);
}

void GameItem::PlayBlink(float delta, float time, float delay, Action onDownScale, Action onUpScale) {
  if (!HasRoot()) {
    onDownScale();
    return onUpScale();
  }
  // Second half of the blink, run when the growth completes. Both halves use "scale_root", so any
  // later change of the root's scale stops the blink, and actions not yet reached are not called.
  const auto shrink = [=, this] {
    onDownScale();
    _ltd.Play("scale_root", Tween::Scale(_root, _initScaleRoot, time), onUpScale);
  };
  // The target builds on the recorded scale, not the present one, so repeated blinks do not add
  // up. From a recorded 1, a delta of 0.2 grows the root to 1.2 and then returns it to 1, taking
  // the delay plus twice the time.
  _ltd.Play("scale_root", Tween::Scale(_root, _initScaleRoot + kOne * delta, time).Delay(delay), {this, shrink});
}

void GameItem::EnableTrail() {
  // Drops the completion of a DisableTrail that is still waiting, which would otherwise run after
  // the trail is back on.
  _ltd.TryCancelLtd("trail");
  if (_trailParticle) _trailParticle->Play();
}

void GameItem::DisableTrail(float time, Action onComplete) {
  if (!_trailParticle) return onComplete();
  shell::ParticleSystemExtensions::StopParticleSystems(_trailParticle, time);
  // The completion waits as long as the time given for stopping the particles, under a name that
  // EnableTrail can cancel.
  _ltd.Play("trail", Tween::DelayedCall(_trailParticle, time, onComplete));
}

}  // namespace game::ui
