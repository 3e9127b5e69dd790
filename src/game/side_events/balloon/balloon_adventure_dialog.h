#pragma once

#include "game/ui/dialogs/closable_dialog.h"

namespace engine {
class Text;
}
namespace game::events {
class OfferSettings;
}
namespace game::ui {
class ActivityTimer;
class AdvertisingButton;
}  // namespace game::ui

namespace game::side_events {

class BallonAdventureCharacter;
class BallonAdventureFlag;

// A run of the balloon adventure: a tower with a reward at every point, which the balloon climbs when the player has
// watched an advertisement or bought the rest. After the last point it closes by itself, and that starts the pause.
class BalloonAdventureDialog : public ui::ClosableDialog {
 public:
  static void Describe(Fields<BalloonAdventureDialog>& fields);

  void Init() override;
  bool Hide(bool needRemove) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void OnClickCloseButton() override;

 private:
  void Tick() override;
  void LateTick() override;
  void OnShownComplete() override;
  void OnHiddenComplete() override;

  // ---- The buttons, and the climb that follows them

  void InitButtons();
  void UpdateAdvertisingButton();
  void UpdatePrice();
  void ShowAdvertising();
  void BuyBalloonAdventure();
  void MoveToCurrentPoint();
  void MoveToTop();
  void TakeCurrentRewards(Action onComplete);
  void TryRegenerateBalloonAdventure();

  // ---- The track

  void BuildFlags();
  void BuildWall();
  // The last one, after a report, for a point that has none.
  Ref<BallonAdventureFlag> GetFlagByPoint(int point) const;
  float GetFlagHeight(int point, const SceneObject& space) const;
  void UpdateProgress(bool smoothly, float time = 0, Action onComplete = {});
  void MoveCharacterToCurrentPoint(bool smoothly, float time = 0, Action onComplete = {});
  void UpdateIndicatorFlags();
  void UpdateRewardState();

  // ---- Scrolling. The offset is 0 with the ground in view, and falls as the view rises.

  void ScrollToPoint(int point, bool smoothly, float time = 0, Action onComplete = {});
  void ScrollToCurrentPoint(float time, Action onComplete = {});
  void ScrollToLastPoint();
  void SetContentOffset(float offset);
  void UpdateBackgroundPosition();

  Ref<ui::ActivityTimer> _activityTimer;
  Ref<SceneObject> _mask;
  Ref<SceneObject> _background;
  Ref<SceneObject> _content;
  Ref<SceneObject> _flagContainer;
  Ref<SceneObject> _wallContainer;
  Ref<SceneObject> _trackConatiner;
  Ref<BallonAdventureCharacter> _character;
  Ref<SceneObject> _progressFilled;
  Ref<Text> _progressText;
  Ref<SceneObject> _startPositionCharacter;
  Ref<BallonAdventureFlag> _flagPrefab;
  Ref<SceneObject> _wallBottomPrefab;
  Ref<SceneObject> _wallMiddlePrefab;
  Ref<SceneObject> _wallTopPrefab;
  Ref<ui::AdvertisingButton> _advertisingButton;
  Ref<Text> _advertisingButtonText;
  Ref<ui::AnimatedButton> _buyButton;
  Ref<Text> _buyButtonText;

  Ref<events::OfferSettings> _offerSettings;
  std::vector<Ref<BallonAdventureFlag>> _flags;
  // The balloon is climbing.
  bool _lockDialog = false;
  bool _lockCloseButton = false;
  bool _needHideDialog = false;
  bool _needForceRegenerate = false;
  // Opened for a new run, whose button the player has yet to notice.
  bool _needBlinkIcon = false;

  float _minYContentPosition = 0;
  float _minYBackgroundPosition = 0;
  // While a finger is down.
  std::optional<Vec2> _currentTouchPosition;
  Vec2 _swipeDirection;
  float _currentVelocity = 0;
  Tween _scrollLtd;
  Tween _sizeLtd;
};

}  // namespace game::side_events
