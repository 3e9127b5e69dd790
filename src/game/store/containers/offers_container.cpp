/*
 * Provides the showing and hiding that the store's sections share: the header fades and the
 * content slides. A section is first filled and laid out, then its resting position is noted and
 * its height fixed, and only then may the content move. ShowContent brings it back to the noted
 * position, and HideContent sends it off the screen.
 */
#include "game/store/containers/offers_container.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/store/store_dialog.h"
#include "game/ui/animation/transition.h"

namespace game::store {

void OffersContainer::Describe(Fields<OffersContainer>& fields) {
  fields.Required("_verticalLayoutGroup", &OffersContainer::_verticalLayoutGroup);
  fields.Required("_layoutElement", &OffersContainer::_layoutElement);
  fields.Required("_dummy", &OffersContainer::_dummy);
  fields.Optional("_content", &OffersContainer::_content);
  fields.Optional("_headerCanvasGroup", &OffersContainer::_headerCanvasGroup);
}

void OffersContainer::ForceRebuild() {
  // The rebuild starts at the content of the store's scroll view, so that the other sections move
  // along with a change in this one. Init must have set the dialog before.
  Layout::RebuildNow(*_storeDialog->ScrollRect()->Content());
}

void OffersContainer::UpdateInitLocalPositionContent() {
  // Call this while the content is at rest. If it were called after HideContent, the place off the
  // screen would become the one ShowContent returns to.
  if (_content) _initLocalPositionContent = _content->LocalPosition();
}

void OffersContainer::UpdateLayout() {
  // The current height becomes the preferred one before the layout group is turned off. From then
  // on the group no longer places the children, which would otherwise work against the slide.
  _layoutElement->SetPreferredHeight(Node().Size().y);
  _verticalLayoutGroup->SetEnabled(false);
}

void OffersContainer::ShowHeader(bool smoothly, float time, float delay, Action onComplete) {
  // The callback still runs when there is no header, so a caller that chains its steps is not left
  // waiting.
  if (!_headerCanvasGroup) return onComplete();
  ui::Transition{smoothly, time, delay}.Alpha(_headerLtd, _headerCanvasGroup, 1, std::move(onComplete));
}

void OffersContainer::HideHeader(bool smoothly, float time, float delay, Action onComplete) {
  if (!_headerCanvasGroup) return onComplete();
  ui::Transition{smoothly, time, delay}.Alpha(_headerLtd, _headerCanvasGroup, 0, std::move(onComplete));
}

void OffersContainer::ShowContent(bool smoothly, float time, float delay, Action onComplete) {
  if (!_content) return onComplete();
  ui::Pop(true, smoothly, time, delay)
      .MoveLocal(_contentLtd, _content, _initLocalPositionContent, std::move(onComplete));
}

void OffersContainer::HideContent(Vec2 direction, bool smoothly, float time, float delay, Action onComplete) {
  if (!_content) return onComplete();
  // The target is worked out at each call, since it depends on the direction and on the main
  // scene.
  const Vec2 away = App().MainScene()->GetLocalPositionOffScreenByDirection(*_content, direction);
  ui::Pop(false, smoothly, time, delay).MoveLocal(_contentLtd, _content, away, std::move(onComplete));
}

}  // namespace game::store
