/*
 * Works out where the pieces of the castle interface go when they are out of view, and slides or
 * switches them in groups. InitGameObjectInfos wraps each piece in an info that holds its hide
 * position, and the later methods move the pieces through these infos. The Show and Hide methods
 * for several groups pass the same arguments to the single-group ones and give back the largest
 * value those return, so a caller can wait for the slowest group.
 */
#include "game/castle/interface/main_screen_interface.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/ui/controls/button.h"
#include "game/castle/interface/crystals_panel.h"
#include "game/castle/interface/location_progress_panel.h"
#include "game/castle/interface/star_panel.h"
#include "game/castle/interface/stickers_button.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/application_screen.h"
#include "game/shell/settings/game_settings.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/ui/buttons/animated_button.h"

namespace game::castle {
namespace {

using shell::GameObjectInfo;

// Stores for each info a local position just off the screen on the `edge` side, pushed `margin`
// further the same way. The result depends on the object's current geometry, so it has to be
// worked out again when the canvas changes.
void HideBeyond(Vec2 edge, std::initializer_list<GameObjectInfo*> infos, float margin = 0) {
  for (GameObjectInfo* info : infos) {
    const Vec2 justOutside = App().MainScene()->GetLocalPositionOffScreenByDirection(*info->GameObject(), edge);
    info->SetLocalHidePosition(justOutside + edge * margin);
  }
}

}  // namespace

void MainScreenInterface::InitGameObjectInfos() {
  _top.Init(_topHud, kUp);
  _left.Init(_leftHud, kLeft);
  _right.Init(_rightHud, kRight);
  _bottom.Init(_botoomHud, kDown);
  _crystalPanelInfo = GameObjectInfo(_crystalPanel);
  _locationProgressPanelInfo = GameObjectInfo(_locationProgressPanel);
  _starPanelInfo = GameObjectInfo(_starPanel);
  _optionsButtonInfo = GameObjectInfo(_optionButton);
  _openGameScreenButtonInfo = GameObjectInfo(_openGameScreenButton);
  _stickersButtonInfo = GameObjectInfo(_stickersButton);
  _skipBuildButtonInfo = GameObjectInfo(_skipBuildButton);
  // Comes last because it writes into the infos assigned above; assigning one afterwards would
  // drop its hide position.
  UpdateHidePositionObjectInfos();
}

void MainScreenInterface::UpdateHidePositionObjectInfos() {
  // The margin keeps these out of sight when a notch pushes the interface down.
  HideBeyond(kUp, {&_top.Info(), &_crystalPanelInfo, &_locationProgressPanelInfo, &_starPanelInfo, &_optionsButtonInfo},
             shell::GameSettings::MaxShiftSafeArea);
  HideBeyond(kLeft, {&_left.Info()});
  HideBeyond(kRight, {&_right.Info()});
  // The bottom group's starting position is taken again from where the HUD stands now, before its
  // hide position is measured.
  _bottom.Info().SetInitGlobalPosition(_botoomHud->WorldPosition());
  HideBeyond(kDown, {&_openGameScreenButtonInfo, &_stickersButtonInfo, &_skipBuildButtonInfo, &_bottom.Info()});
}

void MainScreenInterface::CheckNeedOnChangeSafeAreaContainer(bool smoothly) {
  shell::ApplicationScreen::FitToSafeArea(*_safeAreaContainer, smoothly);
}

// The hiding places are measured with everything at rest.
void MainScreenInterface::OnChangeCanvasSize() {
  // Remembers where each object is now, perhaps halfway through a slide, because the loop below
  // snaps it to its rest position for the measurement. The last loop puts it back, so a resize
  // doesn't make a hidden group jump into view.
  std::vector<std::pair<Ref<SceneObject>, Vec2>> positions;
  for (GameObjectInfo* info :
       {&_top.Info(), &_left.Info(), &_right.Info(), &_bottom.Info(), &_locationProgressPanelInfo,
        &_openGameScreenButtonInfo, &_stickersButtonInfo, &_skipBuildButtonInfo}) {
    positions.emplace_back(info->GameObject(), info->GameObject()->LocalPosition());
    info->ReturnToInitAnchoredPosition(false);
  }
  UpdateHidePositionObjectInfos();
  for (const auto& [object, position] : positions) object->SetLocalPosition(position);
}

void MainScreenInterface::OnChangeViewProgressScreen(float progress) {
  for (GameObjectInfo* info :
       {&_locationProgressPanelInfo, &_openGameScreenButtonInfo, &_stickersButtonInfo, &_skipBuildButtonInfo}) {
    info->MoveToAnchoredPositionY(progress);
  }
  _left.Info().MoveToAnchoredPositionX(progress);
  _right.Info().MoveToAnchoredPositionX(progress);
}

void MainScreenInterface::OnChangeViewProgressEventsScreen(float progress) {
  for (GameObjectInfo* info : {&_crystalPanelInfo, &_starPanelInfo, &_optionsButtonInfo}) {
    // Runs opposite to OnChangeViewProgressScreen: a progress of 0.25 is passed on as 0.75, so
    // these panels move one way while the progress grows and the other pieces would move the other
    // way.
    info->MoveToAnchoredPositionY(1 - progress);
  }
}

float MainScreenInterface::ShowBottomHud(bool smoothly, float delay, Action onComplete) {
  // `wasAway` is read here, before Show changes the state, so the tutorial hears only of a real
  // arrival and not of a repeated Show. The caller's completion runs first.
  const auto arrive = [onComplete, wasAway = !_bottom.IsShown()] {
    onComplete();
    if (wasAway) App().TutorialController().OnShowShowBottomHudInMainScreen();
  };
  return _bottom.Show(smoothly, delay, {this, arrive});
}

float MainScreenInterface::ShowLeftAndRightHud(bool smoothly, float delay, Action onComplete) {
  // The count must equal the number of calls that receive `done`: with a larger one `onComplete`
  // would never run.
  const Action done = shell::AfterAll(2, std::move(onComplete));
  return std::max({ShowLeftHud(smoothly, delay, done), ShowRightHud(smoothly, delay, done)});
}

float MainScreenInterface::ShowAllHud(bool smoothly, float delay, Action onComplete) {
  // Three and not four, because ShowLeftAndRightHud joins its two sides and calls `done` once.
  const Action done = shell::AfterAll(3, std::move(onComplete));
  return std::max({ShowTopHud(smoothly, delay, done), ShowLeftAndRightHud(smoothly, delay, done),
                   ShowBottomHud(smoothly, delay, done)});
}

float MainScreenInterface::HideLeftAndRightHud(bool smoothly, float delay) {
  return std::max({HideLeftHud(smoothly, delay), HideRightHud(smoothly, delay)});
}

float MainScreenInterface::HideLeftRightBottomHud(bool smoothly, float delay) {
  return std::max({HideLeftAndRightHud(smoothly, delay), HideBottomHud(smoothly, delay)});
}

float MainScreenInterface::HideAllHud(bool smoothly, float delay) {
  return std::max({HideTopHud(smoothly, delay), HideLeftRightBottomHud(smoothly, delay)});
}

}  // namespace game::castle
