/*
 * Drives two parts of the ladder whose heights follow the player's progress: the filled bar and
 * the shade over what lies beyond. Both resize through one helper, each with its own tween handle.
 * The shade also fades, blocks clicks while shown and carries the button for passing a level,
 * whose press goes to the pass through the page given in Init.
 */
#include "game/events/battle_pass/page/ladder_views.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/events/battle_pass/battle_pass.h"
#include "game/events/battle_pass/page/battle_pass_event.h"
#include "game/shell/helpers/rect_transform_extensions.h"
#include "game/ui/animation/transition.h"
#include "game/ui/buttons/animated_button.h"

namespace game::events {

using shell::RectTransformExtensions::SetSizeY;

namespace {

void ChangeHeight(const ui::Transition& transition, Tween& ltd, Ref<SceneObject> node, float height,
                  Action onComplete) {
  // The run starts from the node's present height, so a call that comes in the middle of another
  // continues from where the node stands.
  transition.Value(ltd, node, node->Size().y, height, {node, [node](float value) { SetSizeY(node, value); }},
                   onComplete);
}

}  // namespace

REGISTER_CLASS_AS(Progress, "BattlePassActivities.Progress");
REGISTER_CLASS_AS(Fade, "BattlePassActivities.Fade");

void Progress::Describe(Fields<Progress>& fields) {
  fields.Base<SortedView>();
  fields.Required("_filling", &Progress::_filling);
}

void Progress::SetHeight(float height) {
  SetSizeY(this, height);
}

void Progress::SetHeightFilling(float height, bool smoothly, float time, float delay, Action onComplete) {
  ChangeHeight({smoothly, time, delay}, _heightLtd, _filling, height, onComplete);
}

void Fade::Describe(Fields<Fade>& fields) {
  fields.Required("_passLevelButton", &Fade::_passLevelButton);
  fields.Required("_canvas", &Fade::_canvas);
  fields.Required("_canvasGroup", &Fade::_canvasGroup);
}

void Fade::Init(Ref<BattlePassEvent> page) {
  _battlePassEvent = page;
  ListenTo(_passLevelButton);
  // This reads the cost through the page, so the page must be stored first.
  UpdatePassLevelButton();
}

void Fade::UpdatePassLevelButton() {
  // The price is written as text and does not follow the pass by itself; call this again when the
  // cost may have changed.
  _passLevelButton->Text()->SetText(std::to_string(_battlePassEvent->BattlePass()->GetCostPassLevel(true)));
}

void Fade::SetShown(bool isShown, bool smoothly, float time) {
  // Blocking switches at once, without waiting for the alpha. A shade that is still fading out
  // therefore no longer holds back clicks on what it covered.
  _canvasGroup->SetBlocksRaycasts(isShown);
  ui::Transition{smoothly, time, 0, Ease::OutQuad}.Alpha(_alphaLtd, _canvasGroup, isShown ? 1 : 0);
}

void Fade::SetHeight(float height, bool smoothly, float time, Action onComplete) {
  ChangeHeight({smoothly, time, 0, Ease::OutQuad}, _heightLtd, Node(), height, onComplete);
}

void Fade::SetSortingLayerAndOrder(std::string_view layer, int order) {
  _canvas->SetLayerAndOrder(layer, order);
}

bool Fade::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // If UpdateStateNow returns true, the click ends here and no level is passed.
  if (!Interactable::GameObjectClickHandler(selectedObj) || _battlePassEvent->UpdateStateNow()) return false;
  if (IsPressed(selectedObj, _passLevelButton)) _battlePassEvent->BattlePass()->PassLevel();
  // A press elsewhere on the shade also counts as handled, though it does nothing.
  return true;
}

}  // namespace game::events
