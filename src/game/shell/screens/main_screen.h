#pragma once

#include "game/shell/screens/application_screen.h"

namespace game::castle {
class BuilderObject;
class MainScreenInterface;
}  // namespace game::castle

namespace game::shell {

// The castle screen. The location itself lies behind the carousel; this holds the interface and the builders in front
// of it, and tells the rest of the game when the castle comes into view.
class MainScreen : public ApplicationScreen {
 public:
  static void Describe(Fields<MainScreen>& fields);

  Ref<castle::MainScreenInterface> MainScreenInterface;

  // Takes the builder in, as near to that world position as it can be.
  void AddBuilderObjects(Ref<castle::BuilderObject> builder, Vec2 desiredPosition);
  // That place in the builders' layer: on the screen, and clear of the interface.
  Vec2 GetSafePositionForBuilder(Ref<castle::BuilderObject> builder, Vec2 desiredPosition);
  void OpenGameScreen();

  void Init() override;
  void OnChangeCanvasSize() override;
  void OnStartScroll() override;
  void OnEndScroll() override;
  void OnReadyForInteraction() override;
  void OnChangeViewProgressScreen(float progress) override;
  void OnEnableScreen() override;
  void OnDisableScreen() override;

 private:
  void Tick() override;

  void OnChangeUserLevel();
  bool CanPlayLocationBookNote() const;
  void PlayLocationBookNote();

  Ref<SceneObject> _builderObjectsContainer;
  bool _needPlayLocationBookNoteAnimation = false;
};

}  // namespace game::shell

namespace game {

// The castle screen's interface.
castle::MainScreenInterface& CastleHud();

}  // namespace game
