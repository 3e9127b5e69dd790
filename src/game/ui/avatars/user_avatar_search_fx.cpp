/*
 * Starts the search animation and times a callback to 90% of its clip, separately from the
 * animator. It also spreads one sorting layer and order over the canvases and particle systems
 * below its node.
 */
#include "game/ui/avatars/user_avatar_search_fx.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "game/shell/helpers/particle_system_extensions.h"

namespace game::ui {
namespace {

constexpr const char* kSearch = "search";
constexpr float kFoundShare = 0.9f;

}  // namespace

REGISTER_CLASS(UserAvatarSearchFx);

void UserAvatarSearchFx::Describe(Fields<UserAvatarSearchFx>& fields) {
  fields.Base<SortedView>();
  fields.Required("_animator", &UserAvatarSearchFx::_animator);
}

void UserAvatarSearchFx::PlaySearch(Action onComplete) {
  // A clip of 2 seconds calls back after 1.8. The trigger and the clip must both go by the name in
  // kSearch.
  Tween::DelayedCall(this, _animator->ClipLength(kSearch) * kFoundShare, onComplete);
  _animator->SetTrigger(kSearch);
}

void UserAvatarSearchFx::SetSortingLayer(std::string_view layer) {
  for (const Ref<Canvas>& canvas : Node().GetAllInChildren<Canvas>(true)) MoveToLayer(*canvas, layer);
  shell::ParticleSystemExtensions::SetSortingLayerAllParticleSystems(this, layer);
}

void UserAvatarSearchFx::SetSortingOrder(int order) {
  for (const Ref<Canvas>& canvas : Node().GetAllInChildren<Canvas>(true)) canvas->SetOrder(order);
  // The canvases all share the given order, and the emitters go above them one by one: for 10 they
  // get 11, 12 and so on.
  for (const Ref<ParticleSystem>& emitter : Node().GetAllInChildren<ParticleSystem>(true)) emitter->SetOrder(++order);
}

}  // namespace game::ui
