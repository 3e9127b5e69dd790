#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/block_pool.h"
#include "game/prelude.h"

namespace game::shell {

// The tweens that one object is running, each under the name of its role: "scale", "move", "alpha". A new animation of
// a role takes the place of the running one:
//
//   _ltd.Play("scale", Tween::Scale(this, scale, time).Delay(delay).Ease(ease), onComplete);
//
// A tween that has ended counts as gone without being told. Destroying the registry stops nothing.
class LtdManager {
 public:
  // Cancels the role's running tween, without its completion, and registers this one. Gives the tween back.
  Tween Play(std::string_view nameLtd, Tween ltd);
  Tween Play(std::string_view nameLtd, Tween ltd, Action onComplete);

  // Registers the tween and leaves the one that it replaces running.
  void AddLtd(std::string_view nameLtd, Tween ltd);
  // With `needComplete`, the tween's completion runs inside this call. The role is forgotten afterwards, unless that
  // completion has started it again through `Play`.
  void TryCancelLtd(std::string_view nameLtd, bool needComplete = false);
  // Forgets the tween and leaves it running.
  void TrySetNullLtd(std::string_view nameLtd);
  bool IsHaveLtd(std::string_view nameLtd) const;

 private:
  struct LtdData {
    std::string nameLtd;
    Tween ltd;
    // Tells one entry from another of the same name that took its place.
    uint32_t serial = 0;
    // Started through `Play`, whose tweens forget their role as the first step of their completion.
    bool forgetsOnComplete = false;
  };

  void Register(std::string_view nameLtd, Tween ltd, bool forgetsOnComplete);

  // Every item of the board has one, and fills it at its first animation of a kind: the pool spares the heap that.
  std::vector<LtdData, BlockPool::Allocator<LtdData>> _data;
  uint32_t _nextSerial = 0;
};

}  // namespace game::shell
