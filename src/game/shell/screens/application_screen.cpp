/*
 * Carries one carousel screen through the stages of a scroll and fits it to the safe area.
 * OnStartScroll takes readiness away, OnScrollScreen switches the screen on as it comes into view,
 * and OnEndScroll settles visibility and gives readiness back. Each stage also reports the visible
 * share, and the dependent objects follow the screen's visibility and position.
 */
#include "game/shell/screens/application_screen.h"

#include <cmath>

#include "engine/core/fields.h"
#include "engine/core/screen.h"
#include "game/shell/helpers/rect_transform_extensions.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::shell {
namespace {

constexpr float kSafeAreaFitTime = 0.3f;

}  // namespace

void ApplicationScreen::Describe(Fields<ApplicationScreen>& fields) {
  fields.Required("_safeAreaContainer", &ApplicationScreen::_safeAreaContainer);
  fields.Required("_root", &ApplicationScreen::_root);
  fields.Optional("_dependentObjects", &ApplicationScreen::_dependentObjects);
}

void ApplicationScreen::Init() {
  App().OnChangeSafeArea.Add({this, &ApplicationScreen::FitSafeArea});
}

void ApplicationScreen::UpdateSize(Vec2 size) {
  Node().SetSizeDelta(size);
  FitSafeArea(false);
}

void ApplicationScreen::FitSafeArea(bool smoothly) {
  FitToSafeArea(*_safeAreaContainer, smoothly);
}

void ApplicationScreen::FitToSafeArea(SceneObject& container, bool smoothly) {
  // The container is stretched, so its size delta is the difference from its parent: a screen 2000
  // high with a safe area of 1900 gives -100.
  const float height = App().HeightSafeArea() - Screen::Height();
  if (smoothly) {
    RectTransformExtensions::LeanSizeY(container, height, kSafeAreaFitTime);
  } else {
    container.SetSizeDelta({container.SizeDelta().x, height});
  }
}

bool ApplicationScreen::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  return Interactable::GameObjectClickHandler(selectedObj) && Dialogs().GetCountDialogs() == 0 &&
         App().MainScene()->IgnoreTimeLeft() <= 0 && !_isScrolling;
}

float ApplicationScreen::GetProgressScreen() const {
  const float width = Node().Size().x * Node().WorldScale().x;
  if (width == 0) return 0;
  // A screen 1000 wide that stands 250 away from the main scene's node gives 0.75; from 1000 on it
  // gives 0.
  return Clamp01(1 - std::abs(App().MainScene()->Node().WorldPosition().x - Node().WorldPosition().x) / width);
}

void ApplicationScreen::OnStartScroll() {
  _isReadyForInteraction = false;
  UpdateViewProgressScreen();
}

void ApplicationScreen::OnScrollScreen() {
  _isScrolling = true;
  CheckVisibility();
  UpdateViewProgressScreen();
}

void ApplicationScreen::OnEndScroll() {
  // Comes first because OnDisableScreen refuses to act during a scroll. Readiness comes after
  // CheckVisibility, as MainScreen's override looks at IsEnable.
  _isScrolling = false;
  MoveDependentObjects();
  CheckVisibility();
  OnReadyForInteraction();
  UpdateViewProgressScreen();
}

void ApplicationScreen::CheckVisibility() {
  const float distance = std::trunc(std::abs(Node().WorldPosition().x));
  const float width = std::trunc(Node().SizeDelta().x) * Node().WorldScale().x;
  // More than one unit must still be in view: at width 1000 a distance of 998 is on, 999 is off.
  width - distance > 1 ? OnEnableScreen() : OnDisableScreen();
}

void ApplicationScreen::OnEnableScreen() {
  if (!_isEnable) SetInView(true);
}

void ApplicationScreen::OnDisableScreen() {
  if (_isEnable && !_isScrolling) SetInView(false);
}

void ApplicationScreen::SetInView(bool isInView) {
  for (const Ref<SceneObject>& object : _dependentObjects) {
    if (object) object->SetActive(isInView);
  }
  _isEnable = isInView;
}

void ApplicationScreen::MoveDependentObjects() {
  for (const Ref<SceneObject>& object : _dependentObjects) {
    if (object) object->SetWorldPosition(Node().WorldPosition());
  }
}

}  // namespace game::shell
