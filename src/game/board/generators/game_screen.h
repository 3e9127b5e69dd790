#pragma once

#include "game/shell/screens/application_screen.h"

namespace game::hud {
class GameScreenInterface;
}
namespace game::orders {
class EventsController;
}
namespace game::profile {
struct CloudCopy;
}
namespace game::ui {
class Bubble;
}

namespace game::board {

class Background;
class BubbleController;
class MainGameField;
class StorageController;

// The middle screen of the carousel: the main board with its storage and bubbles, the event strip and the interface.
// It alone gathers their state into the main board's document and has that saved.
class GameScreen : public shell::ApplicationScreen {
 public:
  // The lowest user level at which the storage can be used.
  static constexpr int StorageAvailableAfterLevel = 103;

  static void Describe(Fields<GameScreen>& fields);

  GameScreen();
  ~GameScreen() override;

  Ref<hud::GameScreenInterface> GameScreenInterface;
  Ref<orders::EventsController> EventsController;
  Ref<board::MainGameField> MainGameField;

  // Both are false until `Init` has made them.
  Ref<board::StorageController> StorageController() const;
  Ref<board::BubbleController> BubbleController() const;
  bool IsItemInHand() const;
  bool IsStorageAvailable() const;

  // Dropped until every part has loaded, so that half a board is never written over a whole one. With `needWaitFrame`
  // the document is written at the profile's next update.
  void Save(bool needWaitFrame);
  bool IsSaveAvailableForCloud() const;
  profile::CloudCopy GetSaveForCloud();

  // ---- For the interface

  void OpenMainScreen();
  void OnClickStorageButton();
  void SwitchEnergyMultiplier();
  // Gives none while this screen or its board shows a speech bubble.
  Ref<ui::Bubble> CreateEnergyMultiplierBubble(Ref<SceneObject> parent, Vec2 position, int countEnergy);
  Ref<ui::Bubble> Bubble() const { return _bubble; }

  void Init() override;
  void OnChangeCanvasSize() override;
  void OnGameFocus(bool hasFocus) override;
  void OnGameQuit() override { Save(false); }
  void OnEndScroll() override;
  void OnReadyForInteraction() override;
  void OnChangeViewProgressScreen(float progress) override;
  void OnEnableScreen() override;
  void OnDisableScreen() override;

  // Has the generator parts on the board, in the storage, in the box and among the orders' rewards counted.
  void CheckSpawnerParts();

 private:
  void Tick() override;

  void PrepareForSave();
  void SendProperty();

  Ref<Background> _background;
  std::unique_ptr<board::StorageController> _storageController;
  std::unique_ptr<board::BubbleController> _bubbleController;
  Ref<ui::Bubble> _bubble;
};

// The running game's board screen and main board. Both throw while there is no main scene.
GameScreen& BoardScreen();
MainGameField& MainBoard();

}  // namespace game::board
