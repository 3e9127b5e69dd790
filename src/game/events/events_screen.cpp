/*
 * Keeps the events screen in step with the running battle pass. TryUpdateEvent is the centre: it
 * runs at Init, on a pass's change of state and when the screen is enabled or disabled, and swaps
 * the page if the current one is missing or no longer active. The other handlers pass carousel and
 * layout changes to the page, if there is one, and size or dim the fade behind it.
 */
#include "game/events/events_screen.h"

#include "engine/core/class_registry.h"
#include "engine/ui/canvas_group.h"
#include "game/castle/locations/locations_controller.h"
#include "game/events/battle_pass/battle_pass_activities_controller.h"
#include "game/events/battle_pass/page/battle_pass_event.h"
#include "game/profile/advertising/advertising_manager.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/main_screen.h"
#include "game/shell/services/cloud_save_controller.h"
#include "game/shell/tweens/software_animation.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/ui/animation/sa_curve.h"

namespace game::events {

namespace {

constexpr std::string_view kSortingLayer = "EventsScreen";
constexpr float kDimAlpha = 0.6f;

}  // namespace

REGISTER_CLASS(EventsScreenInterface);
REGISTER_CLASS(EventsScreen);

void EventsScreenInterface::Describe(Fields<EventsScreenInterface>& fields) {
  fields.Required("_safeAreaContainer", &EventsScreenInterface::_safeAreaContainer);
}

void EventsScreenInterface::Init() {
  // The first fit is made at once, without animation; later changes of the safe area arrive
  // through the subscription.
  CheckNeedOnChangeSafeAreaContainer(false);
  App().OnChangeSafeArea.Add({this, &EventsScreenInterface::CheckNeedOnChangeSafeAreaContainer});
}

void EventsScreenInterface::CheckNeedOnChangeSafeAreaContainer(bool smoothly) {
  shell::ApplicationScreen::FitToSafeArea(*_safeAreaContainer, smoothly);
}

void EventsScreen::Describe(Fields<EventsScreen>& fields) {
  fields.Base<ApplicationScreen>();
  fields.Required("EventsScreenInterface", &EventsScreen::EventsScreenInterface);
  fields.Required("_dummy", &EventsScreen::_dummy);
  fields.Required("_fade", &EventsScreen::_fade);
}

void EventsScreen::Init() {
  ApplicationScreen::Init();
  EventsScreenInterface->Init();
  _saCurve = shell::SoftwareAnimation::LoadSACurve("game_screen_background_alpha");
  UpdateSizeAndPositionFade();
  TryUpdateEvent();
  App().OnChangeTopNotchScreen.Add({this, &EventsScreen::OnChangeTopNotchScreen});
  // Every pass is watched, not just the active one, so a pass that starts later can still bring up
  // its page.
  for (const Ref<BattlePass>& pass : BattlePassActivitiesController::Instance()->GetBattlePasses()) {
    pass->OnChangeState.Add({this, &EventsScreen::TryUpdateEvent});
  }
}

bool EventsScreen::IsAvailable() const {
  return _currentEvent && _currentEvent->IsActive();
}

bool EventsScreen::IsAvailableScroll() const {
  // With no page there is nothing to hold the carousel back.
  return !_currentEvent || _currentEvent->IsAvailableScrollScreen();
}

void EventsScreen::HideEvent() {
  App().MainScene()->MainScreen->OpenGameScreen();
}

void EventsScreen::TryUpdateEvent() {
  // An active page is left alone, so repeated calls are cheap and do not reset what the player
  // sees.
  if (IsAvailable()) return;
  // The exchange clears the member before the node is destroyed, so _currentEvent does not keep
  // pointing at a page that is going away.
  if (_currentEvent) Destroy(std::exchange(_currentEvent, nullptr)->Node());
  const Ref<BattlePass> pass = BattlePassActivitiesController::Instance()->GetActiveBattlePass();
  if (!pass) return;
  const auto page = Assets::Instantiate<BattlePassEvent>(
      fmt::format("Scene/Screens/Events/BattlePassActivities/{}", EnumName(pass->GetTypeEvent())), _dummy);
  if (!page) return shell::Log::Assert();

  // The page measures itself, so it must be switched on, if only for a frame.
  _root->SetActive(true);
  // IsEnable is asked when the deferred call runs, not now, so a screen opened in the meantime
  // stays on.
  App().DeferExecution(1, {this, [this] { _root->SetActive(IsEnable()); }});
  _currentEvent = page;
  // The page gets its pass before Init, so it is there for the page to read while it sets itself
  // up.
  page->SetBattlePass(pass);
  page->Init(this);
  page->SetSortingLayerAndOrder(kSortingLayer, 0);
}

void EventsScreen::UpdateSizeAndPositionFade() {
  const shell::MainScene& scene = *App().MainScene();
  SceneObject& fade = _fade->Node();
  fade.SetSize(scene.SizeScene());
  // The fade keeps its own x and takes the height of the scene's node, converted into the space of
  // the fade's parent because local positions are measured there.
  fade.SetLocalPosition({fade.LocalPosition().x, fade.Parent()->ToLocal(scene.Node().WorldPosition()).y});
}

void EventsScreen::OnChangeCanvasSize() {
  // The screen and its fade take their new sizes before the page is told.
  UpdateSize(App().MainScene()->SizeCanvas());
  UpdateSizeAndPositionFade();
  if (_currentEvent) _currentEvent->OnChangeCanvasSize();
}

void EventsScreen::OnChangeTopNotchScreen(bool /*smoothly*/) {
  if (_currentEvent) _currentEvent->OnChangeTopNotchScreen();
}

void EventsScreen::OnEndScroll() {
  ApplicationScreen::OnEndScroll();
  UpdateViewProgressScreen();
}

void EventsScreen::OnReadyForInteraction() {
  ApplicationScreen::OnReadyForInteraction();
  if (!IsEnable()) return;
  if (_currentEvent) _currentEvent->OnReadyForInteraction();
  App().TutorialController().OnEventsScreenReadyForInteraction();
}

void EventsScreen::OnChangeViewProgressScreen(float progress) {
  ApplicationScreen::OnChangeViewProgressScreen(progress);
  // The curve shapes the dimming over the scroll: a value of 0.5 gives an alpha of 0.3. The clamp
  // keeps a curve that overshoots from going past 0.6.
  if (_saCurve) _fade->SetAlpha(kDimAlpha * Clamp01(_saCurve->Evaluate(progress)));
}

void EventsScreen::OnEnableScreen() {
  // The root is switched on even if the screen is already enabled; the steps after the check are
  // skipped in that case.
  _root->SetActive(true);
  if (IsEnable()) return;
  // A page whose pass has ended is replaced first, so the call below reaches the page that will be
  // seen.
  TryUpdateEvent();
  if (_currentEvent) _currentEvent->OnEnableScreen();
  ApplicationScreen::OnEnableScreen();
  App().MainScene()->LocationsController->OnEnableScreen();
}

void EventsScreen::OnDisableScreen() {
  // During a scroll the screen may still be partly in view, so it is not switched off yet.
  if (IsScrolling()) return;
  _root->SetActive(false);
  if (!IsEnable()) return;
  // A new page may switch the root on again to measure itself; the deferred call in TryUpdateEvent
  // then settles it by IsEnable.
  TryUpdateEvent();
  App().CloudSaveController().OnChangeScreen();
  ApplicationScreen::OnDisableScreen();
  App().AdvertisingManager().TryShowInterstitialAd({}, "events_screen");
  App().MainScene()->LocationsController->OnDisableScreen();
}

}  // namespace game::events
