#include "game/board/generators/game_screen.h"

#include "engine/core/class_registry.h"
#include "game/board/generators/bubble_controller.h"
#include "game/board/generators/storage_controller.h"

namespace game::board {

// Placeholder: answers as when nothing is running.
REGISTER_CLASS(GameScreen);

void GameScreen::Describe(Fields<GameScreen>& fields) {
  fields.Base<ApplicationScreen>();
}
GameScreen::GameScreen() = default;
GameScreen::~GameScreen() = default;
bool GameScreen::IsItemInHand() const {
  return false;
}
void GameScreen::Save(bool) {}
void GameScreen::CheckSpawnerParts() {}
void GameScreen::OnGameFocus(bool) {}
void GameScreen::Tick() {
  ApplicationScreen::Tick();
}
void GameScreen::OnChangeViewProgressScreen(float progress) {
  ApplicationScreen::OnChangeViewProgressScreen(progress);
}
void GameScreen::Init() {
  ApplicationScreen::Init();
}
void GameScreen::OnChangeCanvasSize() {
  ApplicationScreen::OnChangeCanvasSize();
}
void GameScreen::OnStartScroll() {
  ApplicationScreen::OnStartScroll();
}
void GameScreen::OnScrollToLeft() {
  ApplicationScreen::OnScrollToLeft();
}
void GameScreen::OnScrollToRight() {
  ApplicationScreen::OnScrollToRight();
}
void GameScreen::OnScrollScreen() {
  ApplicationScreen::OnScrollScreen();
}
void GameScreen::OnEndScroll() {
  ApplicationScreen::OnEndScroll();
}
void GameScreen::OnReadyForInteraction() {
  ApplicationScreen::OnReadyForInteraction();
}
void GameScreen::OnEnableScreen() {
  ApplicationScreen::OnEnableScreen();
}
void GameScreen::OnDisableScreen() {
  ApplicationScreen::OnDisableScreen();
}

}  // namespace game::board
