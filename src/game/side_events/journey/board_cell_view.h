#pragma once

#include "engine/core/routine.h"
#include "game/side_events/journey/board_records.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game::side_events {

// A tile of the journey's board, with what lies on it. It must stand in a dialog, above which its prizes fly.
class BoardCellView : public Component {
 public:
  static void Describe(Fields<BoardCellView>& fields);

  void Init(const BoardCell& cell, bool isStart);

  // A copy of the content rises and fades; the content itself stays.
  Routine PlayTakeRewardAnimation();
  // The key for passing the start.
  Routine PlayLapKeyAnimation();

 private:
  static int GetTileIndex(const BoardCell& cell);
  Ref<Sprite> GetRewardSprite(profile::TypeReward type) const;
  void SetReward(int index, int total, Ref<Sprite> sprite, int count, const BoardReward* reward);
  Routine PlayFlyingRewardAnimation(Ref<SceneObject> clone, bool growsIn);

  Ref<Image> _tile;
  Ref<Image> _rewardIcon;
  Ref<Text> _count;
  Ref<Sprite> _start;
  Ref<Sprite> _empty;
  // For energy, crystals, any other prize, and keys.
  std::vector<Ref<Sprite>> _tiles;
  Ref<Sprite> _key;
  Ref<Sprite> _star;
  Ref<Sprite> _energy;
  Ref<Sprite> _crystals;

  std::vector<Ref<SceneObject>> _rewardVisuals;
};

}  // namespace game::side_events
