#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine
namespace game::board {
class Item;
class ItemSettings;
}  // namespace game::board

namespace game::tournaments {

struct ArchersTournamentWin;

// A milestone on the archers' track of wins: its chest, the wins that it takes, and a check mark once it is reached.
class WinRewardItem : public Component {
 public:
  static void Describe(Fields<WinRewardItem>& fields);

  void Init(const ArchersTournamentWin& win);
  void SetSortingLayerAndOrder(std::string_view layer, int order);

  int CountWin() const { return _countWin; }
  void SetTakenState();
  void SetNoTakenState();
  // A ghost of the chest floats away. Does nothing for a milestone that is taken.
  void PlayTakeAnimation();

 private:
  Ref<board::Item> CreateChest(Ref<SceneObject> parent) const;
  void SetCheckerShown(bool isShown, bool smoothly);

  Ref<SceneObject> _chestDummy;
  Ref<SceneObject> _separator;
  Ref<Text> _countText;
  Ref<SceneObject> _checkerObject;
  Ref<Canvas> _checkerCanvas;
  Ref<Canvas> _canvas;

  // None when the milestone does not start with an item.
  Ref<board::ItemSettings> _chestSettings;
  Ref<board::Item> _chest;
  int _countWin = 0;
  bool _isTaken = true;
  Tween _scaleCheckerLtd;
};

}  // namespace game::tournaments
