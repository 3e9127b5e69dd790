#include "game/shell/screens/main_screen.h"

#include "engine/core/class_registry.h"

namespace game::shell {

REGISTER_CLASS(MainScreen);

// Placeholder: answers as when nothing is running.
void MainScreen::Describe(Fields<MainScreen>& fields) {
  fields.Base<ApplicationScreen>();
}
void MainScreen::Init() {
  ApplicationScreen::Init();
}
void MainScreen::UpdateSize(Vec2 size) {
  ApplicationScreen::UpdateSize(size);
}
void MainScreen::OnChangeCanvasSize() {
  ApplicationScreen::OnChangeCanvasSize();
}
void MainScreen::OnStartScroll() {
  ApplicationScreen::OnStartScroll();
}
void MainScreen::OnReadyForInteraction() {
  ApplicationScreen::OnReadyForInteraction();
}
void MainScreen::OnChangeViewProgressScreen(float progress) {
  ApplicationScreen::OnChangeViewProgressScreen(progress);
}
void MainScreen::OnEnableScreen() {
  ApplicationScreen::OnEnableScreen();
}
void MainScreen::OnDisableScreen() {
  ApplicationScreen::OnDisableScreen();
}
void MainScreen::Tick() {}

}  // namespace game::shell
