#pragma once

#include "engine/scene/node_ref.h"
#include "game/prelude.h"
#include "game/profile/rewards/reward_settings.h"

namespace game::hud {

// What the families of reward tiles have in common.

// A reward is taken by a copy of it that rises, and fades on the way.
namespace TakeFlight {

inline constexpr Vec2 kRise{0, 150};
inline constexpr float kRiseTime = 0.5f;
inline constexpr float kFadeDelay = 0.4f;
inline constexpr float kFadeTime = 0.4f;
// Between the tiles of one gift.
inline constexpr float kInterval = 0.1f;

// The whole of it, with its sound, for an icon that can be faded as one.
void Play(Ref<SceneObject> icon, float delay, Action onComplete);

}  // namespace TakeFlight

// An instance of `pathPrefix` + kind + "RewardItem", the kind being "Item" or the name of a simple reward's type. An
// empty reward gives none, and so does a missing template, with an assertion.
Ref<SceneObject> InstantiateRewardTile(std::string_view pathPrefix, Ref<profile::RewardSettings> settings,
                                       NodeRef parent);

// The same, set up to show the reward.
template <class Tile, class SimpleTile, class ItemTile>
Ref<Tile> CreateRewardTile(std::string_view pathPrefix, Ref<profile::RewardSettings> settings, NodeRef parent) {
  const Ref<SceneObject> tile = InstantiateRewardTile(pathPrefix, settings, parent);
  if (!tile) return nullptr;
  if (const auto simple = settings.As<profile::RewardsSimpleSettings>()) {
    tile->Get<SimpleTile>()->Init(simple);
  } else {
    tile->Get<ItemTile>()->Init(settings.As<profile::RewardItemSettings>());
  }
  return tile->Get<Tile>();
}

// An item's picture lies this far below its tile's check mark in the drawing order.
inline constexpr int kCheckerAboveItem = 5;

}  // namespace game::hud
