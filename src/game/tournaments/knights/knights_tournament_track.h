#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace game::tournaments {

class KnightsTournamentChest;
class KnightsTournamentDialog;
class KnightsTournamentPlayerPanel;
class RacePlayer;
namespace KnightsViews {
class KnightsTournamentPlayer;
}

// One lane of the race. Its knight stands as far along it as the runner's shown score is of the target.
class KnightsTournamentTrack : public Component {
 public:
  static void Describe(Fields<KnightsTournamentTrack>& fields);

  void Init(Ref<KnightsTournamentDialog> dialog, std::shared_ptr<RacePlayer> player, int id);
  // The first lane has no separators, and only the last has a lower one.
  void SetUpTrack();
  void SetMiddleTrack();

  const RacePlayer& Player() const { return *_player; }
  int KnightOrder() const;
  Ref<SceneObject> ChestDummy() const { return _chestDummy; }
  const SceneObject& FinishingTapeUpDummy() const { return *_finishingTapeUpDummy; }
  const SceneObject& FinishingTapeDownDummy() const { return *_finishingTapeDownDummy; }
  const SceneObject& DownDummy() const { return *_downDummy; }

  // Both links are made, and those that the track and the chest had before are undone.
  void SetChest(Ref<KnightsTournamentChest> chest);
  void ForgetChest() { _chest = nullptr; }

  void UpdateStartScores();
  // The phases of the race. Each reports at once for a runner whom it does not concern.
  void MovePlayerFromStartPosition(bool smoothly, float time, float delay, Action onComplete);
  void UpdatePlayerPosition(bool smoothly, float time, float delay, Action onComplete);
  // `delay` is that of a robot's chest.
  void UpdateMoveToFinish(bool smoothly, float time, float delay, Action onComplete);

 private:
  float GetPlayerPositionXByProgress(float progress) const;
  Vec2 GetScorePosition() const;
  void RunTo(Vec2 position, bool smoothly, float time, float delay, Action onComplete);
  void MovePlayerToFinishPosition(bool smoothly, float time, float delay, Action onComplete);
  void HandOverChest(bool smoothly, float delay);

  Ref<SceneObject> _playerDummy;
  Ref<SceneObject> _chestDummy;
  Ref<SceneObject> _startDummy;
  Ref<SceneObject> _finishDummy;
  Ref<SceneObject> _finishingTapeUpDummy;
  Ref<SceneObject> _finishingTapeDownDummy;
  Ref<SceneObject> _separatorUp;
  Ref<SceneObject> _separatorDown;
  Ref<SceneObject> _downDummy;
  Ref<KnightsTournamentPlayerPanel> _knightsTournamentPlayerPanel;

  Ref<KnightsTournamentDialog> _dialog;
  std::shared_ptr<RacePlayer> _player;
  Ref<KnightsViews::KnightsTournamentPlayer> _playerItem;
  Ref<KnightsTournamentChest> _chest;
  Vec2 _initPlayerDummyPosition;
  Tween _moveLtd;
  // A finish that began while the dialog was built may still be playing when the first update asks for it.
  bool _isFinishing = false;
  Event<> _onFinished;
};

// The chequered line across all the lanes.
class KnightsTournamentFinishingTape : public Component {
 public:
  void Init(const SceneObject& upDummy, const SceneObject& downDummy);
};

}  // namespace game::tournaments
