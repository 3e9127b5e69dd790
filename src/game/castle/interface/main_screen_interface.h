#pragma once

#include "game/castle/interface/hud_group.h"
#include "game/ui/dialogs/type_dialog.h"
#include "game/ui/interactable.h"

namespace game::ui::Items {
enum class TypeItem;
}

namespace game::castle {

class BalloonAdventureButton;
class BattlePassContainer;
class CrystalsPanel;
class LocationProgressPanel;
class OffersContainer;
class StarPanel;
class StickersButton;
class TreasuryContainer;

// The controls of the castle screen, in four groups along its edges. It handles their clicks, clears them away for
// builds and rewards, and keeps a button for each running event. It stands still while the carousel moves: the castle's
// own controls slide off, and the counters stay in view on the board. `CastleHud()` is the short way to it.
class MainScreenInterface : public ui::Interactable {
 public:
  // Where a flying icon lands, and the button that takes the knock.
  struct FlyTarget {
    Ref<SceneObject> dummy;
    Ref<ui::AnimatedButton> button;
  };

  static void Describe(Fields<MainScreenInterface>& fields);

  // ---- For the castle screen
  void Init();
  void OnEnableScreen();
  void OnChangeViewProgressScreen(float progress);
  void OnChangeCanvasSize();

  // ---- The groups. Each gives the seconds until its last slide ends, or 0 when nothing had to move.
  float ShowTopHud(bool smoothly, float delay, Action onComplete = {}) {
    return _top.Show(smoothly, delay, onComplete);
  }
  // The side groups follow the carousel: off the castle screen they come back with it, and not over the board.
  float ShowLeftHud(bool smoothly, float delay, Action onComplete = {}) {
    return _left.Show(smoothly, delay, onComplete, IsInView());
  }
  float ShowRightHud(bool smoothly, float delay, Action onComplete = {}) {
    return _right.Show(smoothly, delay, onComplete, IsInView());
  }
  float ShowBottomHud(bool smoothly, float delay, Action onComplete = {});
  float ShowLeftAndRightHud(bool smoothly, float delay, Action onComplete = {});
  float ShowAllHud(bool smoothly, float delay, Action onComplete = {});

  float HideTopHud(bool smoothly, float delay, Action onComplete = {}) {
    return _top.Hide(smoothly, delay, onComplete);
  }
  float HideLeftHud(bool smoothly, float delay, Action onComplete = {}) {
    return _left.Hide(smoothly, delay, onComplete);
  }
  float HideRightHud(bool smoothly, float delay, Action onComplete = {}) {
    return _right.Hide(smoothly, delay, onComplete);
  }
  float HideBottomHud(bool smoothly, float delay, Action onComplete = {}) {
    return _bottom.Hide(smoothly, delay, onComplete);
  }
  float HideLeftAndRightHud(bool smoothly, float delay);
  float HideLeftRightBottomHud(bool smoothly, float delay);
  float HideAllHud(bool smoothly, float delay);

  bool IsTopHudShown() const { return _top.IsShown(); }
  bool IsBottomHudShown() const { return _bottom.IsShown(); }
  bool IsTopHupShowComplete() const { return _top.IsShowComplete(); }
  bool IsBottomHupShowComplete() const { return _bottom.IsShowComplete(); }
  float HeightTopHud() const { return _topHud->Size().y; }

  Ref<SceneObject> TopHud() const { return _topHud; }
  Ref<SceneObject> LeftHud() const { return _leftHud; }
  Ref<SceneObject> RightHud() const { return _rightHud; }
  Ref<SceneObject> BottomHud() const { return _botoomHud; }
  const shell::GameObjectInfo& LeftHudObjectInfo() const { return _left.Info(); }
  const shell::GameObjectInfo& RightHudObjectInfo() const { return _right.Info(); }
  const shell::GameObjectInfo& BottomHudObjectInfo() const { return _bottom.Info(); }

  // ---- The fixed controls
  Ref<ui::AnimatedButton> OpenGameScreenButton() const { return _openGameScreenButton; }
  Ref<castle::CrystalsPanel> CrystalsPanel() const { return _crystalPanel; }
  Ref<castle::StarPanel> StarPanel() const { return _starPanel; }
  Ref<castle::LocationProgressPanel> LocationProgressPanel() const { return _locationProgressPanel; }
  Ref<castle::StickersButton> StickersButton() const { return _stickersButton; }
  FlyTarget GetDummyToFlyItem(ui::Items::TypeItem type) const;

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

  // ---- The event buttons. Each is false from the moment its event is over.
  void CheckNeedCreateButtons();
  Ref<castle::BalloonAdventureButton> BalloonAdventureButton() const { return _balloonAdventureButton; }
  Ref<castle::OffersContainer> OffersContainer() const { return _offersContainer; }
  Ref<castle::BattlePassContainer> BattlePassContainer() const { return _battlePassContainer; }
  Ref<castle::TreasuryContainer> TreasuryContainer() const { return _treasuryContainer; }

 private:
  void Tick() override;

  static bool IsInView();
  void InitGameObjectInfos();
  void InitButtons();
  void ListenToGame();
  void UpdateHidePositionObjectInfos();
  void CheckNeedOnChangeSafeAreaContainer(bool smoothly);
  void OnChangeViewProgressEventsScreen(float progress);
  void OnStartBuildObject();
  void OnShowDialog(ui::TypeDialog type);
  void OnHideDialog(ui::TypeDialog type);
  void CheckNeedBlinkPlayButton();

  void ListenToEvents();
  void UpdateBallonAdventureButton();
  void UpdateOfferButtons();
  void UpdateBattlePassButtons();
  void UpdateTreasuryButton();
  void EnsureOffersContainerLastSibling();

  Ref<SceneObject> _safeAreaContainer;
  Ref<SceneObject> _topHud;
  Ref<SceneObject> _leftHud;
  Ref<SceneObject> _rightHud;
  Ref<SceneObject> _botoomHud;
  Ref<castle::CrystalsPanel> _crystalPanel;
  Ref<castle::LocationProgressPanel> _locationProgressPanel;
  Ref<castle::StarPanel> _starPanel;
  Ref<Button> _optionButton;
  Ref<ui::AnimatedButton> _openGameScreenButton;
  Ref<castle::StickersButton> _stickersButton;
  Ref<ui::AnimatedButton> _skipBuildButton;

  HudGroup _top;
  HudGroup _left;
  HudGroup _right;
  HudGroup _bottom;
  shell::GameObjectInfo _crystalPanelInfo;
  shell::GameObjectInfo _locationProgressPanelInfo;
  shell::GameObjectInfo _starPanelInfo;
  shell::GameObjectInfo _optionsButtonInfo;
  shell::GameObjectInfo _openGameScreenButtonInfo;
  shell::GameObjectInfo _stickersButtonInfo;
  shell::GameObjectInfo _skipBuildButtonInfo;
  float _delayBeforeBlinkPlayButton = 0;

  Ref<castle::BalloonAdventureButton> _balloonAdventureButton;
  Ref<castle::OffersContainer> _offersContainer;
  Ref<castle::BattlePassContainer> _battlePassContainer;
  Ref<castle::TreasuryContainer> _treasuryContainer;
};

}  // namespace game::castle
