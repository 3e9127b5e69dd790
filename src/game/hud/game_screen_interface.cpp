/*
 * Places the controls drawn over the board, slides them in and out, and answers their taps. Each
 * moving element has an info that holds its hidden position, and the carousel's progress moves the
 * element by it. `Init` fits the safe area before those positions are measured, and a change of
 * canvas size measures them again with the top and bottom groups at rest. Taps arrive in
 * `GameObjectClickHandler` and are passed on to the main scene or the board screen.
 */
#include "game/hud/game_screen_interface.h"

#include "engine/core/class_registry.h"
#include "engine/core/screen.h"
#include "engine/ui/controls/button.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/hud/energy_panel.h"
#include "game/hud/info/info_panel_controller.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/application_screen.h"
#include "game/shell/settings/game_settings.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::hud {
namespace {

constexpr int kEnergyPanelOrder = 100;
constexpr float kBubbleDrop = 300;

Vec2 GetOffScreen(const shell::GameObjectInfo& info, Vec2 direction) {
  return App().MainScene()->GetLocalPositionOffScreenByDirection(*info.GameObject(), direction);
}

float GetBottomEdge(const SceneObject& centered, float height) {
  // Holds only for a node whose position is its centre. The height is local and is scaled to world
  // units: a centre at 0, a height of 1000 and a scale of 0.5 give -250.
  return centered.WorldPosition().y - height * centered.WorldScale().y / 2;
}

}  // namespace

REGISTER_CLASS(GameScreenInterface);

void GameScreenInterface::Describe(Fields<GameScreenInterface>& fields) {
  fields.Required("_safeAreaContainer", &GameScreenInterface::_safeAreaContainer);
  fields.Required("_rectTransform", &GameScreenInterface::_rectTransform);
  fields.Required("_topHud", &GameScreenInterface::_topHud);
  fields.Required("_botoomHud", &GameScreenInterface::_botoomHud);
  fields.Required("_energyPanel", &GameScreenInterface::_energyPanel);
  fields.Required("_openMainScreenButton", &GameScreenInterface::_openMainScreenButton);
  fields.Required("_openStorageButton", &GameScreenInterface::_openStorageButton);
  fields.Required("_infoPanelController", &GameScreenInterface::_infoPanelController);
}

void GameScreenInterface::Init() {
  // Fitted at once, not smoothly, because `InitGameObjectInfos` measures positions that depend on
  // this container.
  CheckNeedOnChangeSafeAreaContainer(false);
  _energyPanel->Init();
  _energyPanel->SetSortingLayerAndOrder("MainScreenInterface", kEnergyPanelOrder);
  InitGameObjectInfos();
  InitButtons();
  App().OnChangeSafeArea.Add({this, &GameScreenInterface::CheckNeedOnChangeSafeAreaContainer});
}

void GameScreenInterface::InitButtons() {
  ListenTo(_energyPanel->AnimatedButton(), _energyPanel->SwitchEnergyMultiplierButton(), _openMainScreenButton,
           _openStorageButton);
  // The panel's own `Init` does not write this label, so it gets its first text here.
  _energyPanel->UpdateChangeModeButtonLabel();
}

void GameScreenInterface::CheckNeedOnChangeSafeAreaContainer(bool smoothly) {
  shell::ApplicationScreen::FitToSafeArea(*_safeAreaContainer, smoothly);
}

void GameScreenInterface::InitGameObjectInfos() {
  _topHudInfo = shell::GameObjectInfo(_topHud);
  _bottomHudInfo = shell::GameObjectInfo(_botoomHud);
  _energyPanelInfo = shell::GameObjectInfo(_energyPanel);
  _openMainScreenButtonInfo = shell::GameObjectInfo(_openMainScreenButton);
  _openChamberButtonInfo = shell::GameObjectInfo(_openStorageButton);
  // This also builds the info panel's info, which is missing above because its resting place has
  // to be worked out first.
  UpdateHidePositionObjectInfos();
}

void GameScreenInterface::UpdateHidePositionObjectInfos() {
  const Vec2 pastNotch{0, shell::GameSettings::MaxShiftSafeArea};
  for (shell::GameObjectInfo* info : {&_topHudInfo, &_energyPanelInfo}) {
    // Elements at the top go farther up by the largest safe area shift, so that they stay out of
    // sight even when their container is shifted down by that much. Those at the bottom need no
    // such margin.
    info->SetLocalHidePosition(GetOffScreen(*info, kUp) + pastNotch);
  }
  for (shell::GameObjectInfo* info : {&_bottomHudInfo, &_openMainScreenButtonInfo, &_openChamberButtonInfo}) {
    info->SetLocalHidePosition(GetOffScreen(*info, kDown));
  }
  UpdateHidePositionPanelControllerInfo();
}

// The info panel rests midway between the board and the bottom of the canvas.
void GameScreenInterface::UpdateHidePositionPanelControllerInfo() {
  const shell::MainScene& scene = *App().MainScene();
  const SceneObject& board = board::MainBoard().Node();
  // With the board's lower edge at -400 and the canvas's at -800, the panel rests at -600.
  const float middle = (GetBottomEdge(board, board.Size().y) + GetBottomEdge(*scene.Canvas, scene.SizeCanvas().y)) / 2;
  SceneObject& place = _infoPanelController->Node();
  place.SetWorldPosition({place.WorldPosition().x, middle});
  // The info is made anew, and only after the move, so that it is based on the new resting place
  // and not on the one for the old canvas size.
  _infoPanelControllerInfo = shell::GameObjectInfo(place);
  _infoPanelControllerInfo.SetLocalHidePosition(GetOffScreen(_infoPanelControllerInfo, kDown));
}

void GameScreenInterface::PrepareHudForUpdateHidePosition(FunctionView<void()> update) {
  // The current positions are saved before the reset overwrites them. The reset is immediate,
  // since `update` measures straight away and would otherwise catch the groups halfway.
  const Vec2 top = _topHud->LocalPosition();
  const Vec2 bottom = _botoomHud->LocalPosition();
  _topHudInfo.ReturnToInitAnchoredPosition(false);
  _bottomHudInfo.ReturnToInitAnchoredPosition(false);
  update();
  _topHud->SetLocalPosition(top);
  _botoomHud->SetLocalPosition(bottom);
}

void GameScreenInterface::OnChangeCanvasSize() {
  PrepareHudForUpdateHidePosition([this] {
    UpdateHidePositionObjectInfos();
    // Comes second, because the step before it has just moved the controller's node to its new
    // place.
    _infoPanelController->OnChangeCanvasSize();
  });
}

void GameScreenInterface::OnChangeViewProgressScreen(float progress) {
  // The top and bottom groups are left out on purpose of this list: here only single elements
  // follow the carousel.
  for (shell::GameObjectInfo* info :
       {&_energyPanelInfo, &_openMainScreenButtonInfo, &_openChamberButtonInfo, &_infoPanelControllerInfo}) {
    info->MoveToAnchoredPositionY(progress);
  }
}

bool GameScreenInterface::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // With a dialog open the tap is refused, so the controls beneath it do not react. Past this
  // point the result is true even if none of the four buttons matches.
  if (!Interactable::GameObjectClickHandler(selectedObj) || Dialogs().IsAnyDialogOpen()) return false;
  if (IsPressed(selectedObj, _energyPanel->AnimatedButton())) App().MainScene()->OpenBuyEnergyDialog();
  if (IsPressed(selectedObj, _energyPanel->SwitchEnergyMultiplierButton())) SwitchEnergyMultiplier();
  if (IsPressed(selectedObj, _openMainScreenButton)) board::BoardScreen().OpenMainScreen();
  if (IsPressed(selectedObj, _openStorageButton)) board::BoardScreen().OnClickStorageButton();
  return true;
}

void GameScreenInterface::SwitchEnergyMultiplier() {
  // The switch comes first, as both the label and the bubble below read the multiplier back from
  // the profile.
  board::BoardScreen().SwitchEnergyMultiplier();
  _energyPanel->UpdateChangeModeButtonLabel();
  const Ref<SceneObject> layer = board::MainBoard().GetOverGameFieldLayer();
  // The bubble lives in another layer, so the panel's height is converted to that layer's space. A
  // panel at 700 there puts the bubble at 400, centred at x 0.
  const float panelY = layer->ToLocal(_energyPanel->Node().WorldPosition()).y;
  board::BoardScreen().CreateEnergyMultiplierBubble(layer, {0, panelY - kBubbleDrop}, Player().GetEnergyMultiplier());
}

}  // namespace game::hud
