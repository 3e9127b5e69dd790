// The bot on the castle screen: it builds what it can pay for, and goes back to the board.

#include "game/castle/builders/builder_object.h"
#include "game/castle/builders/drag_object.h"
#include "game/castle/builders/drag_target.h"
#include "game/castle/interface/main_screen_interface.h"
#include "game/castle/locations/location_object.h"
#include "game/castle/locations/locations_controller.h"
#include "game/devtools/game_play_test_controller.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/ui/buttons/animated_button.h"

namespace game::devtools {
namespace {

using castle::BuilderObject;

constexpr float kLeaveWait = 0.6f;
constexpr float kBuildWait = 1;

// The open one, if there is one.
Ref<BuilderObject> GetWantedBuilder() {
  // Holds the first closed builder in case no open one turns up. With a closed A before an open B,
  // the result is B; with both closed it is A. It stays null when nothing can be shown.
  Ref<BuilderObject> first;
  for (const auto& settings : Locations().GetLocationObjectsSettingsReadyForBuild()) {
    const Ref<castle::LocationObject> object = Locations().GetLocationObject(settings);
    const Ref<BuilderObject> builder = object ? object->BuilderObject() : nullptr;
    if (!builder || !builder->IsShown() || !builder->Node().IsActiveInHierarchy()) continue;
    if (builder->IsOpen()) return builder;
    if (!first) first = builder;
  }
  return first;
}

bool IsLocationAtRest() {
  return !Locations().IsLoadLocation() && !Locations().BuildObjectNow() && Locations().CurrentLocation() &&
         App().MainScene()->IgnoreTimeLeft() <= 0;
}

bool IsHudAtRest() {
  const castle::MainScreenInterface& hud = CastleHud();
  return hud.IsTopHudShown() && hud.IsBottomHudShown() && hud.IsTopHupShowComplete() && hud.IsBottomHupShowComplete();
}

}  // namespace

// The interface has to be fully shown before a closed builder is clicked or the screen is left. An
// open builder is exempt, as its drag goes ahead even while the interface is hidden. The board is
// opened only when no builder is wanted.
void GamePlayTestController::UpdateGamePlayInMainScreen() {
  if (TryCloseDialogs() || !IsLocationAtRest()) return;
  const Ref<BuilderObject> builder = GetWantedBuilder();
  const bool isBuilderOpen = builder && builder->IsOpen() && !builder->OpenNow();
  if (!isBuilderOpen && !IsHudAtRest()) return;
  if (builder) return Build(builder);
  Click(CastleHud().OpenGameScreenButton());
  Pause(kLeaveWait);
}

// Building takes at least two updates: the first clicks the closed builder, and a later one finds
// it open and drags its object to the target. While OpenNow() holds, nothing is done and no pause
// is set, so the next update looks again.
void GamePlayTestController::Build(Ref<BuilderObject> builder) {
  if (builder->OpenNow()) return;
  builder->IsOpen() ? Drag(builder->DragObject(), builder->DragTarget()) : Click(builder);
  Pause(kBuildWait);
}

}  // namespace game::devtools
