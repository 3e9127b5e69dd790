#pragma once

#include "game/prelude.h"
#include "game/profile/rewards/type_reward.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine
namespace game::board {
class ItemSettings;
}

namespace game::events {

// One reward in a row of the treasury: an amount or a board item, with its count.
class TreasuryRewardItem : public Component {
 public:
  static void Describe(Fields<TreasuryRewardItem>& fields);

  static Ref<TreasuryRewardItem> Create(profile::TypeReward type, int count, Ref<SceneObject> parent);
  static Ref<TreasuryRewardItem> Create(Ref<board::ItemSettings> item, int count, Ref<SceneObject> parent);

  // A copy rises from it and fades, under `parent`, where the list does not clip it. The view itself stays.
  void TakeReward(float delay, Action onComplete, Ref<SceneObject> parent);

 private:
  static Ref<TreasuryRewardItem> Create(std::string_view kind, int count, Ref<SceneObject> parent);
  void FlyAway(Action onComplete);

  Ref<SceneObject> _root;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Text> _countText;
  // Holds the picture of a board item.
  Ref<SceneObject> _dummy;
};

}  // namespace game::events
