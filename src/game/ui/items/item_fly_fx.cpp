/*
 * Spins an icon by swapping numbered sprites and sends it along a curve. PlayRotation only arms
 * the spin; Tick then waits out the start delay and steps through the frames until the rotation
 * count is used up. The flight is a tween that runs apart from the spin, so neither waits for the
 * other.
 */
#include "game/ui/items/item_fly_fx.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/helpers/particle_system_extensions.h"
#include "game/shell/settings/game_resources.h"

namespace game::ui {
namespace {

constexpr int kFrameCount = 12;
constexpr float kDelayBetweenSequence = 0.025f;
constexpr int kParticlesBehind = 5;
constexpr float kNominalWay = 1000;
constexpr float kShortestFlight = 0.5f;

}  // namespace

REGISTER_CLASS(ItemFlyFx);

void ItemFlyFx::Describe(Fields<ItemFlyFx>& fields) {
  fields.Base<FlyingIcon>();
  fields.Required("_nameItem", &ItemFlyFx::_nameItem);
  fields.Optional("_root", &ItemFlyFx::_root);
  fields.Required("_image", &ItemFlyFx::_image);
}

void ItemFlyFx::SetSortingLayer(std::string_view layer) {
  if (!_canvas) return;
  _canvas->SetLayer(layer);
  shell::ParticleSystemExtensions::SetSortingLayerAllParticleSystems(this, layer);
}

void ItemFlyFx::SetSortingOrder(int order) {
  if (!_canvas) return;
  _canvas->SetOrder(order);
  // With an order of 20 the particles are drawn at 15.
  shell::ParticleSystemExtensions::SetSortingOrderAllParticleSystems(this, order - kParticlesBehind);
}

std::string ItemFlyFx::GetSortingLayer() const {
  return _canvas ? _canvas->Layer() : std::string(SortingOrder::kDefaultLayer);
}

void ItemFlyFx::SetEnableOverrideSorting(bool value) {
  if (_canvas) _canvas->SetOverrideSorting(value);
}

void ItemFlyFx::PlayRotation(int countRotations, float delay) {
  SetSequence(1);
  _countRotations = countRotations;
  _startDelay = delay;
}

void ItemFlyFx::SetSequence(int numberSequence) {
  // Numbers outside 1 to 12 are clamped, so 0 shows frame 1.
  _currentSequence = std::clamp(numberSequence, 1, kFrameCount);
  _image->SetSprite(shell::GameResources::GetSpriteByName(fmt::format("{}_frame_{}", _nameItem, _currentSequence)));
}

void ItemFlyFx::IncrementSequence() {
  // A turn is counted on leaving the last frame, so PlayRotation(2) shows frames 1 to 12 twice and
  // comes to rest on frame 1.
  if (_currentSequence == kFrameCount) --_countRotations;
  SetSequence(_currentSequence % kFrameCount + 1);
}

void ItemFlyFx::Tick() {
  if (_startDelay > 0) _startDelay -= Time::Delta();
  if (_startDelay > 0 || _countRotations <= 0) return;
  _leftDelay -= Time::Delta();
  if (_leftDelay > 0) return;
  IncrementSequence();
  // The delay is set anew, not added to, so a tick shows at most one new frame and a slow frame
  // rate slows the spin.
  _leftDelay = kDelayBetweenSequence;
}

float ItemFlyFx::MoveCurveToLocalPosition(Vec2 position, float time, float delay, Action onComplete, Action onStart,
                                          float angle, float curveLenght, Ease easy) {
  const std::vector<Vec2> curve = shell::CommonFunctions::BuildFlyCurveWithControlPointsShiftedToScreenCenter(
      Node().LocalPosition(), position, angle, curveLenght, Node().Parent(), 0);
  // With `time` 0.8, a way of 2500 units takes 2 seconds, while one of 500 would take 0.4 and is
  // raised to 0.5. The result leaves out `delay`.
  const float duration = std::max(shell::CommonFunctions::GetLenghtCurve(curve) * time / kNominalWay, kShortestFlight);
  _ltd.Play("move", Tween::MoveLocalAlong(this, curve, duration).Delay(delay).Ease(easy).OnStart(onStart), onComplete);
  return duration;
}

}  // namespace game::ui
