#pragma once

#include <span>

#include "game/events/type_activity.h"
#include "game/prelude.h"

namespace game::events {

class LongActivityContext;

// The scheduler: decides which timed activity starts next. There are three rotations, and each runs one activity at a
// time and then rests. Nothing starts until the player has made ten merges since the launch, or since any activity
// last started or ended, and has then left the screen alone for a moment. Activities end by themselves, and report
// both ends of their life through the hooks.
class ActivitiesController : public Object {
 public:
  ActivitiesController();
  ~ActivitiesController() override;

  void OnUpdate();
  void UpdateActivities();
  void OnEnableMainScreen() { UpdateActivities(); }
  void OnEnableGameScreen() { UpdateActivities(); }

  // For the developer tools: starts it now, whatever the gates say, unless its rotation is taken.
  void TryActivateForceActivity(TypeActivity type);

  TypeActivity GetActiveShortTypeActivity() const;
  TypeActivity GetActiveMergeTypeActivity() const;
  TypeActivity GetActiveBattlePassTypeActivity() const;
  static bool IsBattlePassActivity(TypeActivity type);
  static bool IsMergeActivity(TypeActivity type);

  // ---- Hooks of the short rotation

  void OnEnableDig() { OnStartActivity(); }
  void OnDisableDig() { OnEndShortActivity(); }
  void OnEnableCastleJourney() { OnStartActivity(); }
  void OnDisableCastleJourney() { OnEndShortActivity(); }
  void OnEnableAcademy() { OnStartActivity(); }
  void OnDisableAcademy() { OnEndShortActivity(); }
  void OnEnableKnightsTournament() { OnStartActivity(); }
  void OnDisabledKnightsTournament() { OnEndShortActivity(); }
  void OnEnabledArchersTournament() { OnStartActivity(); }
  void OnDisabledArchersTournament() { OnEndShortActivity(); }
  void OnEnabledJumpingContestTournament() { OnStartActivity(); }
  void OnDisabledJumpingContestTournament() { OnEndShortActivity(); }

  // ---- Hooks of the middle rotation

  void OnEnabledSummerHarvest() { OnStartActivity(); }
  void OnDisableSummerHarvest() { OnEndMiddleActivity(); }
  void OnEnabledMinstrelFestival() { OnStartActivity(); }
  void OnDisableMinstrelFestival() { OnEndMiddleActivity(); }
  void OnEnabledCraftsFair() { OnStartActivity(); }
  void OnDisableCraftsFair() { OnEndMiddleActivity(); }

  // ---- Hooks of the long rotation

  void OnEnabledBattlePassChristmas() { OnStartActivity(); }
  void OnDisableBattlePassChristmas() { OnEndLongActivity(); }
  void OnEnabledBattlePassEasterPreparations() { OnStartActivity(); }
  void OnDisableBattlePassEasterPreparations() { OnEndLongActivity(); }
  void OnEnabledBattlePassHalloween() { OnStartActivity(); }
  void OnDisableBattlePassHalloween() { OnEndLongActivity(); }
  void OnEnabledBattlePassFoolsKing() { OnStartActivity(); }
  void OnDisableBattlePassFoolsKing() { OnEndLongActivity(); }
  void OnEnabledBattlePassNewMoon() { OnStartActivity(); }
  void OnDisableBattlePassNewMoon() { OnEndLongActivity(); }

 private:
  class GameLongActivityContext;

  void OnStartActivity();
  void OnEndShortActivity();
  void OnEndMiddleActivity();
  void OnEndLongActivity();

  void OnIncrementCountMergeActions();
  void OnRefreshCountMergeActions();
  void UpdateLastTouchTime();
  bool IsIdle() const;

  void TryActivateShortsActivity();
  void TryActivateMiddleActivity();
  void TryActivateLongActivity();
  void RunRotation(std::span<const TypeActivity> order, std::string_view flagName);
  TypeActivity GetNextTypeActivity(std::span<const TypeActivity> order, std::string_view flagName);

  // A forced kind goes to the head of its rotation, once in the life of a profile.
  bool CheckNeedForceStartActivity(TypeActivity type) const;
  void TryAddForceActivity(TypeActivity type);
  bool CheckForceActivityBlockedByActiveActivity(TypeActivity type) const;

  int _lastCountMergeActions = 0;
  bool _wasTenMergers = false;
  double _lastTouchTime = 0;
  bool _waitIdleForUpdateActivities = false;
  std::unique_ptr<LongActivityContext> _longActivityContext;
};

}  // namespace game::events
