#pragma once

#include "game/ui/dialogs/type_dialog.h"
#include "game/ui/interactable.h"

namespace engine {
class Camera;
}
namespace game::board {
class GameScreen;
}
namespace game::castle {
class LocationsController;
class PersonsDialogContent;
}  // namespace game::castle
namespace game::events {
class EventsScreen;
}
namespace game::profile {
class Rewards;
}
namespace game::store {
class StoreDialog;
}
namespace game::ui {
class CustomCanvasScaler;
class Fade;
class RadialFade;
}  // namespace game::ui

namespace game::shell {

class InfoLabel;
class MainScreen;
class ScreensController;

// The scene in which the game is played. It builds the castle and the three screens over its first frames, runs the
// start-up dialogs, and then serves as the place from which shared dialogs are opened. Its ignore time holds back the
// carousel and the screens' clicks.
class MainScene : public ui::Interactable {
 public:
  static void Describe(Fields<MainScene>& fields);

  Ref<Camera> MainCamera;
  Ref<Camera> LocationCamera;
  Ref<castle::LocationsController> LocationsController;
  Ref<shell::ScreensController> ScreensController;
  Ref<shell::MainScreen> MainScreen;
  Ref<board::GameScreen> GameScreen;
  Ref<events::EventsScreen> EventsScreen;
  Ref<SceneObject> DialogLayer;
  Ref<ui::Fade> DialogFade;
  Ref<ui::Fade> GlobalWhiteFade;
  Ref<ui::RadialFade> GlobalRadialFade;
  Ref<SceneObject> FpsCounter;
  Ref<SceneObject> EditorBanner;
  Ref<InfoLabel> Info;
  Ref<SceneObject> Canvas;
  bool NeedTryOpenRateDialog = false;

  Vec2 SizeScene() const { return _sizeScene; }
  Vec2 SizeCanvas() const { return _sizeCanvas; }
  bool WasInitialize() const { return _wasInitialize; }
  bool IsMainScreenCurrent() const;
  float GetScaleSceneShift() const { return _initSceneScale.x - Node().LocalScale().x; }
  SceneObject& UpDummy() const { return *_upDummy; }
  // Where in its parent `obj` is just outside that edge of the screen.
  Vec2 GetLocalPositionOffScreenByDirection(const SceneObject& obj, Vec2 direction) const;
  // The game shows no banners.
  bool TryShowBannerIfNeed() { return false; }

  void OnGameFocus(bool hasFocus);
  void OnGameQuit();

  // These wait in the queue while another dialog is open, and give true when the dialog opened or was queued.
  bool TryShowCutScene(float delay);
  bool TryShowTermsConsent(float delay);
  bool TryOpenUpdateDialog(float delay);
  void TryOpenBalloonAdventure();
  bool OpenBalloonAdventureDialog(float delay);
  bool TryOpenOfferInStoreDialog(float delay);
  bool TryOpenStoreLastChance(float delay);
  bool TryOpenRateDialog(float delay);
  bool OpenStoreDialog(float delay);
  bool OpenStoreDialogAndFocusCrystals(float delay);
  bool OpenDailyRewardsDialog(float delay);
  bool OpenLocationMediumRewardDialog(int locationId, const std::vector<Ref<profile::Rewards>>& rewards, float delay);
  bool OpenLocationFinalRewardDialog(Ref<profile::Rewards> reward, bool wasTransitionToNewLocation, float delay);
  bool TryOpenNewVersionDialog(float delay);

  // These open at once.
  bool OpenComingSoonDialog(float delay);
  void OpenPersonsDialog(Ref<castle::PersonsDialogContent> personsDialogContent, float delay, Action onHideComplete);
  void OpenPlayToBuildLocation();
  void OpenBuyEnergyDialog();
  void OpenStickersDialog();

 private:
  void WhenCreated() override { Init(); }

  void Init();
  void MeasureCanvas();
  void BuildScreens();
  void RunStartUpChecks();
  void OnInitialize(float delay);
  void OnShowDialog(ui::TypeDialog type);
  void OnHideAllDialogs(ui::TypeDialog type);
  void OnChangeVisibleBanner();
  void RefreshChildren();

  // When a dialog is open, queues `opener` to be called again with the queue's delay.
  bool QueueIfBusy(bool (MainScene::*opener)(float));
  bool OpenOrQueue(ui::TypeDialog type, float delay, bool (MainScene::*opener)(float));
  void OpenStore(float delay, FunctionView<void(store::StoreDialog&)> focus);
  bool CanShowOrQueueNewVersionDialogNow();

  Ref<ui::CustomCanvasScaler> _customCanvasScaler;
  Ref<SceneObject> _leftDummy;
  Ref<SceneObject> _upDummy;
  Ref<SceneObject> _rightDummy;
  Ref<SceneObject> _bottomDummy;
  Vec2 _initSceneScale = kOne;
  Vec2 _sizeScene;
  Vec2 _sizeCanvas;
  bool _wasInitialize = false;
};

}  // namespace game::shell
