/*
 * Ties the castle's interface, its locations and the builders' objects to the movement of the
 * carousel. The overridden hooks pass visibility and the visible share on to the interface and the
 * locations; coming into view and becoming ready also set off dialogs and the tutorial. Builder
 * objects are placed inside the screen and clear of the resting interface. A level-up only raises
 * a flag, and Tick plays the book note once dialogs and interface allow it.
 */
#include "game/shell/screens/main_screen.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "game/castle/builders/builder_object.h"
#include "game/castle/dialogs/location_book_settings.h"
#include "game/castle/interface/location_progress_panel.h"
#include "game/castle/interface/main_screen_interface.h"
#include "game/castle/locations/locations_controller.h"
#include "game/hud/daily_rewards/daily_rewards.h"
#include "game/profile/user.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/helpers/custom_rect.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/screens_controller.h"
#include "game/shell/services/cloud_save_controller.h"
#include "game/side_events/balloon/balloon_adventure.h"
#include "game/tournaments/tournaments_controller.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::shell {
namespace {

constexpr std::string_view kLayer = "MainScreenInterface";
constexpr int kBuilderOrder = 100;
constexpr float kBuilderMargin = 50;

constexpr std::string_view kNotePath = "Scene/Screens/Main/Interface/Note";
constexpr int kNoteOrder = 1000;
constexpr float kNoteFlightTime = 1;
constexpr float kNoteCurveAngle = -90;
constexpr float kNoteCurveDepth = 0.2f;

// A group of the interface at rest, in the space of `layer`. The side groups hang from their position.
CustomRect RestingRect(const GameObjectInfo& group, const SceneObject& layer, bool hangs) {
  const Vec2 point = layer.ToLocal(group.CalculateGlobalPositionByAnchored(group.InitAnchoredPosition()));
  const Vec2 size = group.GameObject()->Size();
  // A hanging group's point is moved down by half its height: at y 500 with a height of 200 it
  // becomes 400.
  return {hangs ? point + kDown * size / 2 : point, size};
}

void PutAwayNote(Ref<Animator> note) {
  note->SetTrigger("hide");
  Tween::DelayedCall(note, note->ClipLength("hide"), {note, [note] { Destroy(Ref<SceneObject>(note->Node())); }});
}

void FlyNote(Ref<Animator> note) {
  // Read when the flight starts, after PlayLocationBookNote has put the note under the castle
  // icon; local zero, the end of the curve, is that icon's origin.
  const Vec2 start = note->Node().LocalPosition();
  Tween::MoveLocalAlong(note, CommonFunctions::BuildFlyCurve(start, kZero, kNoteCurveAngle, kNoteCurveDepth),
                        kNoteFlightTime)
      .Ease(Ease::OutCubic)
      .OnComplete({note, [note] { PutAwayNote(note); }});
}

}  // namespace

REGISTER_CLASS(MainScreen);

void MainScreen::Describe(Fields<MainScreen>& fields) {
  fields.Base<ApplicationScreen>();
  // Bound by the scene: the interface stands still while the screens slide, so it is no part of this template.
  fields.Optional("MainScreenInterface", &MainScreen::MainScreenInterface);
  fields.Required("_builderObjectsContainer", &MainScreen::_builderObjectsContainer);
}

void MainScreen::Init() {
  ApplicationScreen::Init();
  // The scene has to bind the interface before Init, although Describe lists it as optional.
  MainScreenInterface->Init();
  Player().OnChangeUserLevel.Add({this, &MainScreen::OnChangeUserLevel});
}

void MainScreen::OnChangeCanvasSize() {
  UpdateSize(App().MainScene()->SizeCanvas());
  MainScreenInterface->OnChangeCanvasSize();
}

void MainScreen::AddBuilderObjects(Ref<castle::BuilderObject> builder, Vec2 desiredPosition) {
  builder->Node().SetParent(_builderObjectsContainer);
  builder->Node().SetLocalScale(1);
  builder->Node().SetLocalPosition(GetSafePositionForBuilder(builder, desiredPosition));
  builder->SetSortingLayerAndOrder(kLayer, kBuilderOrder);
}

Vec2 MainScreen::GetSafePositionForBuilder(Ref<castle::BuilderObject> builder, Vec2 desiredPosition) {
  // Everything is measured as if this screen were fully in view.
  const Vec2 screenPosition = Node().AnchoredPosition();
  // The shift lasts only while the rectangles are measured. The ToLocal calls have to stand
  // between it and the restoring SetAnchoredPosition, or the result would depend on how far the
  // carousel has slid.
  Node().SetWorldPosition({0, Node().WorldPosition().y});
  const SceneObject& layer = *_builderObjectsContainer;
  CustomRect popUp(layer.ToLocal(desiredPosition), builder->GetSize());
  // Leaves the margin on both sides: a layer 1080 wide gives an area of 980.
  const CustomRect area(kZero, layer.Size() - kOne * 2 * kBuilderMargin);
  const CustomRect left = RestingRect(MainScreenInterface->LeftHudObjectInfo(), layer, true);
  const CustomRect right = RestingRect(MainScreenInterface->RightHudObjectInfo(), layer, true);
  const CustomRect bottom = RestingRect(MainScreenInterface->BottomHudObjectInfo(), layer, false);
  Node().SetAnchoredPosition(screenPosition);

  // Each line works on the rectangle left by the ones before, so the order sets the priority:
  // screen edges first, then the side groups, and the bottom group has the last word.
  if (popUp.XMin() < area.XMin()) popUp.SetXMin(area.XMin());
  if (popUp.YMax() > area.YMax()) popUp.SetYMax(area.YMax());
  if (popUp.XMax() > area.XMax()) popUp.SetXMax(area.XMax());
  if (popUp.YMin() < area.YMin()) popUp.SetYMin(area.YMin());
  // A side group counts only when the pop-up reaches above its lower edge. With that edge at 100,
  // a pop-up whose top is at 50 may stay beneath the group, while one with its top at 150 is moved
  // clear of it.
  if (popUp.XMin() < left.XMax() && popUp.YMax() > left.YMin()) popUp.SetXMin(left.XMax());
  if (popUp.XMax() > right.XMin() && popUp.YMax() > right.YMin()) popUp.SetXMax(right.XMin());
  if (popUp.YMin() < bottom.YMax()) popUp.SetYMin(bottom.YMax());
  return popUp.Position();
}

void MainScreen::OpenGameScreen() {
  const Ref<ScreensController> screens = App().MainScene()->ScreensController;
  // This overload also refuses while a dialog is open or an item is in hand, which the unforced
  // ChangeScreenById does not look at. False leaves out the touch tests.
  if (screens->CheckAvailableChangeScreen(false))
    screens->ChangeScreenById(ScreensController::kBoardScreen, false, true);
}

void MainScreen::OnStartScroll() {
  ApplicationScreen::OnStartScroll();
  Locations().CloseAllBuilderObjects();
}

// The interface and the location follow the share: they hear it once more after the screen has become ready.
void MainScreen::OnEndScroll() {
  ApplicationScreen::OnEndScroll();
  UpdateViewProgressScreen();
}

void MainScreen::OnChangeViewProgressScreen(float progress) {
  ApplicationScreen::OnChangeViewProgressScreen(progress);
  MainScreenInterface->OnChangeViewProgressScreen(progress);
  Locations().OnChangeViewProgressScreen(progress);
}

void MainScreen::OnReadyForInteraction() {
  ApplicationScreen::OnReadyForInteraction();
  // The carousel calls this at the end of a scroll, also when it came to rest away from the
  // castle; the requests below are meant for a castle in view.
  if (!IsEnable()) return;
  const Ref<MainScene> scene = App().MainScene();
  if (Player().DailyRewards().CheckNeedOpenDialog()) scene->OpenDailyRewardsDialog(0);
  App().TutorialController().OnMainScreenReadyForInteraction();
  scene->TryOpenStoreLastChance(0);
  scene->TryShowBannerIfNeed();
}

void MainScreen::OnEnableScreen() {
  _root->SetActive(true);
  // Must be asked before the base call, which sets the flag. The rest then runs once per
  // appearance, though CheckVisibility comes here at each step of a scroll.
  if (IsEnable()) return;
  ApplicationScreen::OnEnableScreen();
  MainScreenInterface->OnEnableScreen();
  Locations().OnEnableScreen();
  if (Player().BalloonAdventure().CheckNeedForceOpenDialog()) App().MainScene()->OpenBalloonAdventureDialog(0);
  tournaments::TournamentsController::Instance()->OnEnableMainScreen();
}

void MainScreen::OnDisableScreen() {
  if (IsScrolling()) return;
  // Put before the IsEnable check, so the root goes off even if the screen has never been on.
  _root->SetActive(false);
  if (!IsEnable()) return;
  App().CloudSaveController().OnChangeScreen();
  App().TutorialController().OnDisableMainScreen();
  ApplicationScreen::OnDisableScreen();
  Locations().OnDisableScreen();
}

void MainScreen::OnChangeUserLevel() {
  // The number is padded to two digits: location 7 loads LocationBookSettings_07.
  const std::string path =
      fmt::format("Data/LocationBooks/LocationBookSettings_{:02}", Player().GetCurrentLocationId());
  const Ref<castle::LocationBookSettings> book = Assets::Load<castle::LocationBookSettings>(path);
  if (!book) return Log::Assert();
  if (book->CheckContainerChapterByUserId(Player().GetUserLevel())) _needPlayLocationBookNoteAnimation = true;
}

void MainScreen::Tick() {
  ApplicationScreen::Tick();
  if (_needPlayLocationBookNoteAnimation && CanPlayLocationBookNote()) PlayLocationBookNote();
}

bool MainScreen::CanPlayLocationBookNote() const {
  const castle::MainScreenInterface& hud = *MainScreenInterface;
  return !Dialogs().IsAnyDialogOpen() && hud.IsBottomHudShown() && hud.IsBottomHupShowComplete() &&
         hud.IsTopHudShown() && hud.IsTopHupShowComplete();
}

void MainScreen::PlayLocationBookNote() {
  // Cleared first, or the next Tick would start a second note. Level-ups that come before this
  // point share one note.
  _needPlayLocationBookNoteAnimation = false;
  const auto note = Assets::Instantiate<Animator>(kNotePath, MainScreenInterface->OpenGameScreenButton()->Node());
  note->Node().Get<Canvas>()->SetLayerAndOrder(kLayer, kNoteOrder);
  note->Node().SetLocalPosition(kZero);
  note->Node().SetParent(MainScreenInterface->LocationProgressPanel()->CastleIcon());
  note->SetTrigger("unhide");
  Tween::DelayedCall(this, note->ClipLength("unhide"), {note, [note] { FlyNote(note); }});
}

}  // namespace game::shell

namespace game {

// To be called only once the main scene, its castle screen and the bound interface exist.
castle::MainScreenInterface& CastleHud() {
  return *App().MainScene()->MainScreen->MainScreenInterface;
}

}  // namespace game
