#pragma once

#include "engine/animation/tween.h"
#include "game/ui/sorted_view.h"

namespace engine {
class CanvasGroup;
}
namespace game::ui {
class Dialog;
class SAnimation;
class UserAvatar;
}  // namespace game::ui

namespace game::tournaments {

class JumpingContestTournamentPlayer;

// One of the contest's players, as a portrait that jumps to the next rock or falls short of it.
class JumpingContestTournamentPlayerItem : public ui::SortedView {
 public:
  using List = std::vector<Ref<JumpingContestTournamentPlayerItem>>;

  static void Describe(Fields<JumpingContestTournamentPlayerItem>& fields);

  // Views of as many of the contest's players as are ever shown, sorted above the dialog with the first in front.
  static List CreateCrowd(Ref<JumpingContestTournamentPlayerItem> prefab, Ref<SceneObject> anchor, float avatarScale,
                          const ui::Dialog& dialog);
  // Shows or hides, one after another, those that are not so already.
  static void SetCrowdShown(const List& crowd, bool isShown, bool smoothly, Action onComplete = {});

  void Init(std::shared_ptr<JumpingContestTournamentPlayer> player);

  const std::shared_ptr<JumpingContestTournamentPlayer>& Player() const { return _player; }
  // Whether it will make the next jump.
  bool Winner() const { return _winner; }
  void SetWinner(bool value) { _winner = value; }
  bool IsShown() const { return _isShown; }

  void SetScaleAvatar(float scale);
  void SetLocalPositon(Vec2 position);
  // It keeps its place on the screen.
  void SetParent(Ref<SceneObject> anchor) { Node().SetParent(anchor); }
  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;

  void Show(bool smoothly, float time, float delay, Action onComplete = {});
  void Hide(bool smoothly, float time, float delay, Action onComplete = {});
  void WinMovePosition(Vec2 position, float time, float delay, Action onComplete);
  void LoseMovePosition(Vec2 position, float time, float delay, Action onComplete);

 private:
  void SetShown(bool isShown, bool smoothly, float time, float delay, Action onComplete);
  void Leap(Vec2 position, float height, float time, float delay, Action onComplete);
  void MoveRootToLocalPosition(Vec2 position, float time, float delay, std::string_view curve, Action onComplete = {});
  void SetScale(float scale, float time, float delay, Action onComplete = {});
  Ref<SceneObject> CreateEffect(std::string_view path, Vec2 position);
  void Land();

  Ref<SceneObject> _root;
  Ref<CanvasGroup> _canvasGroup;

  std::shared_ptr<JumpingContestTournamentPlayer> _player;
  bool _winner = true;
  bool _isShown = true;
  Vec2 _initRootPosition;
  Ref<ui::UserAvatar> _avatar;
  Ref<SceneObject> _trailFx;
  Ref<SceneObject> _dustFx;
  std::shared_ptr<ui::SAnimation> _saMove;
  std::shared_ptr<ui::SAnimation> _saMoveRoot;
  Tween _scaleLtd;
  Tween _scaleRootLtd;
  Tween _alphaLtd;
};

}  // namespace game::tournaments
