/*
 * Holds what a dialog does apart from its animations: the fields a template sets, the input gate,
 * the fit to the safe area and the sorting order. `Tick` polls for presses, and the click handlers
 * ask `AcceptsInput`. The transitions open and shut that gate through the state, the lock and the
 * hide mark.
 */
#include "game/ui/dialogs/dialog.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "game/shell/helpers/rect_transform_extensions.h"
#include "game/shell/main_controller.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::ui {
namespace {

constexpr float kSafeAreaFitTime = 0.3f;

}  // namespace

REGISTER_CLASS(Dialog);

void DialogInfo::Describe(Fields<DialogInfo>& fields) {
  fields.Required("_typeDialog", &DialogInfo::_typeDialog);
  fields.Optional("_enableFade", &DialogInfo::_enableFade);
  fields.Optional("_intensityFade", &DialogInfo::_intensityFade);
}

void VisualizationInfo::Describe(Fields<VisualizationInfo>& fields) {
  fields.Optional("_type", &VisualizationInfo::_type);
  fields.Optional("_tweenType", &VisualizationInfo::_tweenType);
  fields.Optional("_direction", &VisualizationInfo::_direction);
  fields.Optional("_time", &VisualizationInfo::_time);
  fields.Optional("_enableSound", &VisualizationInfo::_enableSound);
  fields.Optional("_pathToSund", &VisualizationInfo::_pathToSund).CheckedAs("cue");
}

// What a template leaves out keeps the header's default: a dialog comes from `kDown` and goes to
// `kUp`, each in 0.4. Without `_root` the safe area is ignored.
void Dialog::Describe(Fields<Dialog>& fields) {
  fields.Required("_info", &Dialog::_info);
  fields.Optional("_showInfo", &Dialog::_showInfo);
  fields.Optional("_hideInfo", &Dialog::_hideInfo);
  fields.Required("_canvas", &Dialog::_canvas);
  fields.Required("_canvasGroup", &Dialog::_canvasGroup);
  fields.Optional("_animator", &Dialog::_animator);
  fields.Optional("_root", &Dialog::_root);
}

void Dialog::WhenCreated() {
  Node().SetLocalPosition(kZero);
  App().OnChangeSafeArea.Add({this, &Dialog::OnChangeSafeArea});
}

// The results are dropped; the calls let overrides act. `EmptyClickHandler` asks `ClickHandler`
// again, so an override of the latter must bear running twice in a frame.
void Dialog::Tick() {
  Interactable::Tick();
  ClickHandler();
  EmptyClickHandler();
}

bool Dialog::AcceptsInput() const {
  return _state == StateDialog::Shown && !_willBeHide && !IsLock() && _ignoreTimeLeft <= 0;
}

bool Dialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  return selectedObj && AcceptsInput();
}

bool Dialog::ClickHandler() {
  return Input::WasPointerPressed() && AcceptsInput();
}

bool Dialog::EmptyClickHandler() {
  if (!ClickHandler()) return false;
  const Ref<SceneObject> selected = Input::SelectedObject();
  return !selected || !selected->Get<Button>();
}

void Dialog::OnClickCloseButton() {
  Dialogs().WasClickOnCloseButton(Type());
}

// The canvas group's flag is the whole lock. Calls are not counted, so one `Unlock` undoes several
// locks.
void Dialog::Lock() {
  _canvasGroup->SetBlocksRaycasts(false);
}
void Dialog::Unlock() {
  _canvasGroup->SetBlocksRaycasts(true);
}
bool Dialog::IsLock() const {
  return !_canvasGroup->BlocksRaycasts();
}

void Dialog::OnChangeSafeArea(bool smoothly) {
  if (!_root) return;
  // Takes the inset off the top alone, for a stretched root with a central pivot. With a height of
  // 2000 and a safe height of 1900 the root shrinks by 100 and its centre drops by 50, so the
  // bottom edge stays.
  const float inset = Screen::Height() - App().HeightSafeArea();
  if (smoothly) {
    shell::RectTransformExtensions::LeanSizeY(*_root, -inset, kSafeAreaFitTime);
    Tween::MoveLocalY(_root, -inset / 2, kSafeAreaFitTime);
  } else {
    _root->SetSizeDelta({_root->SizeDelta().x, -inset});
    _root->SetLocalPosition({_root->LocalPosition().x, -inset / 2});
  }
}

void Dialog::SetSortingLayerAndOrder(std::string_view layer, int order) {
  _canvas->SetLayerAndOrder(layer, order);
}
void Dialog::SetSortingLayer(std::string_view layer) {
  _canvas->SetLayer(layer);
}
void Dialog::SetSortingOrder(int order) {
  _canvas->SetOrder(order);
}
const std::string& Dialog::GetSortingLayer() const {
  return _canvas->Layer();
}
int Dialog::GetSortingOrder() const {
  return _canvas->Order();
}

int Dialog::GetMaxSortingOrder() const {
  int order = GetSortingOrder();
  for (const Ref<SortingGroup>& group : Node().GetAllInChildren<SortingGroup>()) {
    const Ref<Canvas> canvas = group.As<Canvas>();
    // A canvas that does not override sorting follows its parent, so its own number is skipped.
    // With 5 on the dialog, 20 on such a canvas and 8 on another group of the layer, the result is
    // 8.
    const bool hasOwnOrder = !canvas || canvas->OverrideSorting();
    if (hasOwnOrder && group->Layer() == GetSortingLayer()) order = std::max(order, group->Order());
  }
  return order;
}

}  // namespace game::ui
