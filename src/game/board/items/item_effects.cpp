/*
 * Plays the particle effects of an item, which come in two sorts. Drop and take bursts start after
 * a delay, play once and are destroyed on a timer. The merge halo and the trail last until they
 * are stopped, and then fade for half a second before they are destroyed. Effects are sorted
 * relative to the item at the moment they start, so a later change of the item's order does not
 * reach them through this code.
 */
#include "engine/assets/assets.h"
#include "game/board/cell.h"
#include "game/board/items/item.h"
#include "game/board/surroundings.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/particle_system_extensions.h"
#include "game/shell/log.h"

namespace game::board {

namespace Particles = shell::ParticleSystemExtensions;

namespace {

// How far in front of or behind the item its effects are drawn.
constexpr int kOrderStep = 5;
constexpr float kBurstLife = 1;
constexpr float kFadeTime = 0.5f;
constexpr float kHaloGrowTime = 0.2f;

void DestroyEffect(Ref<SceneObject> effect, float delay) {
  Tween::DelayedCall(effect, delay, Unowned([effect] { Destroy(effect); }));
}

void FadeEffect(Ref<SceneObject> effect) {
  if (!effect) return;
  Particles::StopAllParticleSystems(effect, kFadeTime);
  // The same time as the fade, so the particles are gone when the object is destroyed.
  DestroyEffect(effect, kFadeTime);
}

}  // namespace

void Item::PlayBurst(std::string_view path, NodeRef parent, const std::string& layer, int order) {
  const Ref<SceneObject> effect = Assets::Instantiate(path, parent);
  // The defaults are read when the burst starts, not when it was asked for. For an item at order
  // 30, order -1 gives 25, while an explicit 0 stays 0.
  Particles::SetSortingLayerAndOrderAllParticleSystems(effect, layer.empty() ? GetSortingLayer() : layer,
                                                       order < 0 ? GetSortingOrder() - kOrderStep : order);
  DestroyEffect(effect, kBurstLife);
}

void Item::PlayDropFx(float delay, const std::string& layer, int order) {
  // The layer is copied into the callback, because the reference may be dead when the delay ends.
  // The sound depends on the board screen, the burst does not.
  const auto play = [=, this] {
    if (Surroundings::IsBoardScreenShown()) shell::PlayCue("falling_item");
    PlayBurst("Particles/drop_object_pt", _dummy, layer, order);
  };
  _ltdManager.Play("drop_fx", Tween::DelayedCall(this, delay, {this, play}));
}

void Item::PlayTakeFx(float delay, const std::string& layer, int order) {
  if (!_cell) return shell::Log::Assert();
  // The cell is taken now and the burst hangs on it, so it plays where the item was even if the
  // item has another cell by then.
  const auto play = [=, this, cell = _cell] { PlayBurst("Particles/take_object_pt", cell->GetDummy(), layer, order); };
  _ltdManager.Play("take_fx", Tween::DelayedCall(this, delay, {this, play}));
}

void Item::PlayMergeAvailableFx() {
  if (std::exchange(_playedMergeAvailableFx, true)) return;
  if (_mergeAvailableFx) {
    // A halo that is still fading is used again. Cancelling its calls also stops the pending
    // destruction, and it grows from its present scale instead of from 0.
    Tween::CancelAll(_mergeAvailableFx);
  } else {
    _mergeAvailableFx = Assets::Instantiate("Particles/merge_object_pt", _dummy);
    _mergeAvailableFx->SetLocalScale(0);
  }
  Particles::PlayAllParticleSystems(_mergeAvailableFx);
  Particles::SetSortingLayerAndOrderAllParticleSystems(_mergeAvailableFx, GetSortingLayer(),
                                                       GetSortingOrder() + kOrderStep);
  _ltdManager.Play("scale_merge_available_fx", Tween::Scale(_mergeAvailableFx, 1, kHaloGrowTime).Ease(Ease::OutQuad));
}

void Item::StopMergeAvailableFx() {
  // The reference is kept, so that a new start during the fade finds the halo. The flag makes a
  // second stop do nothing.
  if (std::exchange(_playedMergeAvailableFx, false)) FadeEffect(_mergeAvailableFx);
}

void Item::PlayTrailFx() {
  if (_trailFx) return;
  _trailFx = Assets::Instantiate("Particles/trail_eff_pt", _dummy);
  Particles::SetSortingLayerAndOrderAllParticleSystems(_trailFx, GetSortingLayer(), GetSortingOrder() - kOrderStep);
}

void Item::StopTrailFx() {
  // Unlike the halo, the trail is forgotten at once, so PlayTrailFx can start a new one while the
  // old one fades.
  FadeEffect(std::exchange(_trailFx, nullptr));
}

void Item::TryAttackMergeAvailableFx() {
  if (_mergeAvailableFx) _mergeAvailableFx->SetParent(Node().Parent());
}

void Item::TryAttackTrailFx() {
  if (_trailFx) _trailFx->SetParent(Node().Parent());
}

}  // namespace game::board
