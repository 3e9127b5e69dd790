/*
 * Gives the side buttons and their containers what they share: loading from a template, growing
 * and shrinking, clicks and the time text. A tick asks the derived button for its time through
 * UpdateTimeText, which answers by calling ShowTime.
 */
#include "game/castle/interface/event_buttons/side_view.h"

#include "engine/assets/assets.h"
#include "engine/core/fields.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/shell/helpers/common_functions.h"
#include "game/ui/animation/transition.h"
#include "game/ui/decorations/transparent_scroll_items.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::castle {
namespace {

constexpr std::string_view kFolder = "Scene/Screens/Main/Interface/";
constexpr float kShowTime = 0.4f;

}  // namespace

Ref<SideView> SideView::CreateView(std::string_view name, Ref<SceneObject> parent) {
  // The name is added to the folder's path, so "TreasuryButton" loads
  // "Scene/Screens/Main/Interface/TreasuryButton".
  return Assets::Instantiate<SideView>(std::string(kFolder).append(name), parent);
}

void SideView::SetShown(bool isShown, bool smoothly, Action onComplete) {
  // Changes when the animation starts, so IsShow is already false while the view still shrinks.
  _isShow = isShown;
  ui::Pop(isShown, smoothly, kShowTime).Scale(_scaleLtd, this, isShown ? kOne : kZero, std::move(onComplete));
}

void SideView::Remove() {
  Hide(true, {this, [this] { Destroy(Ref<SceneObject>(Node())); }});
}

void SideContainer::Describe(Fields<SideContainer>& fields) {
  fields.Required("_scrollRect", &SideContainer::_scrollRect);
}

Ref<SceneObject> SideContainer::Content() const {
  return _scrollRect->Content();
}

void SideButton::Describe(Fields<SideButton>& fields) {
  fields.Required("_button", &SideButton::_button);
  fields.Required("_remainingTimeText", &SideButton::_remainingTimeText);
  fields.Optional("_transparentScrollItems", &SideButton::_transparentScrollItems);
}

void SideButton::InitButton(const SideContainer& container) {
  // The scroll items are optional, and a template without them skips this step.
  if (_transparentScrollItems) _transparentScrollItems->SetScrollRect(container.ScrollRect());
  InitButton();
}

void SideButton::Tick() {
  SideView::Tick();
  // Runs on each tick, whether or not an event is active, so overrides must cope with having no
  // time to show.
  UpdateTimeText();
}

bool SideButton::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // An open dialog keeps the buttons from acting. Otherwise the result is true even when the click
  // was not on this button.
  if (!SideView::GameObjectClickHandler(selectedObj) || Dialogs().IsAnyDialogOpen()) return false;
  if (IsPressed(selectedObj, _button)) OnClick();
  return true;
}

void SideButton::ShowTime(double seconds) {
  _remainingTimeText->SetText(shell::CommonFunctions::TimeString(seconds));
}

}  // namespace game::castle
