#pragma once

#include <array>

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class HorizontalLayoutGroup;
}

namespace game::shell {

class ApplicationScreen;

// The carousel: a row of three screens that follows the finger, snaps to the nearest screen or flips on a flick, and
// tells the screens what is happening.
class ScreensController : public Component {
 public:
  static constexpr int kCastleScreen = 0;
  static constexpr int kBoardScreen = 1;
  static constexpr int kEventsScreen = 2;
  static constexpr int CountScreens = 3;

  static void Describe(Fields<ScreensController>& fields);

  void Init();
  void UpdateContainerSize();
  void ForceUpdatePositionCurrentScreen();

  // A refused change still calls `onComplete`; a move that is interrupted does not.
  void ChangeScreenById(int id, bool force, bool smoothly, Action onComplete = {});
  // Not during start-up, nor while something is being built.
  bool CheckAvailableChangeScreen() const;
  // Also not under a dialog or with an item in hand; `inScroll` asks for a swipe rather than a button.
  bool CheckAvailableChangeScreen(bool inScroll) const;

  // -1 until `Init`.
  int CurrentScreen() const { return _currentScreen; }
  bool ScrollNow() const { return _scrollNow; }
  float ViewportWidth() const { return _viewportWidth; }
  float ScreenContainerWidth() const { return _screenContainerWidth; }
  std::array<Ref<ApplicationScreen>, CountScreens> Screens() const;

 private:
  void LateTick() override;

  float ScreenX(int id) const;
  float LimitToAvailable(float x) const;
  int CountAvailableScreens() const;
  int NearestScreen() const;
  float RowX() const { return _container->LocalPosition().x; }
  void SetRowX(float x) { _container->SetLocalPosition({x, _container->LocalPosition().y}); }

  void MoveContainerToPosition(float x, bool smoothly, Action onComplete);
  void TellScreens(void (ApplicationScreen::*hook)()) const;
  void BeginMovement();
  void ReportMovement(float targetX) const;
  void FinishMovement(float targetX);
  void FollowFinger();
  void EndScroll();

  Ref<HorizontalLayoutGroup> _horizontalLayoutGroup;
  Ref<SceneObject> _container;
  float _safeSwipeDistance = 50;
  float _needForceToChangeScreen = 300;

  float _viewportWidth = 0;
  float _screenContainerWidth = 0;
  int _currentScreen = -1;
  bool _scrollNow = false;
  Tween _moveLtd;

  bool _wasMouseUp = true;
  bool _swipeNow = false;
  float _swipeTime = 0;
  float _swipeSpeed = 0;
  float _swipeShift = 0;
  Vec2 _startTouchPosition;
  Vec2 _currentTouchPosition;
};

}  // namespace game::shell
