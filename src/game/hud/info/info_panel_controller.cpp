/*
 * Turns a selection on the board into a panel that slides in or out. Both kinds of selection go
 * through Select, which makes the panel when first needed, fills it and then shows it. All
 * movement ends in MovePanel, which keeps the shown flag and the position in step.
 */
#include "game/hud/info/info_panel_controller.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "game/board/cell.h"
#include "game/board/generators/bubble_item.h"
#include "game/hud/info/info_panel.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"

namespace game::hud {
namespace {

constexpr std::string_view kPanelTemplate = "Scene/Screens/Game/InfoPanel/InfoPanel";
constexpr int kPanelOrder = 70;
constexpr float kSlideTime = 0.3f;

}  // namespace

REGISTER_CLASS(InfoPanelController);

void InfoPanelController::Describe(Fields<InfoPanelController>& fields) {
  fields.Required("_rectTransform", &InfoPanelController::_rectTransform);
  fields.Required("_root", &InfoPanelController::_root);
}

void InfoPanelController::SelectCell(Ref<board::Cell> cell) {
  Select(cell && cell->GetItem(), [&] { _infoPanel->SetCell(cell); });
}

void InfoPanelController::SelectBubbleItem(Ref<board::BubbleItem> bubbleItem) {
  Select(bubbleItem && bubbleItem->Item(), [&] { _infoPanel->SetBubbleItem(bubbleItem); });
}

void InfoPanelController::Select(bool hasContent, FunctionView<void()> fill) {
  // A cell or bubble without an item counts as no selection. If no panel has been made yet, there
  // is nothing to hide and none is made.
  if (!hasContent) {
    if (_infoPanel) HidePanel(true);
    return;
  }
  if (!_infoPanel) CreateInfoPanel();
  // Filled before it slides in, so it never arrives with old content. A panel that is already up
  // changes its content in place.
  fill();
  if (!_infoPanel->IsShown()) ShowPanel(true);
}

void InfoPanelController::CreateInfoPanel() {
  _infoPanel = Assets::Instantiate<hud::InfoPanel>(kPanelTemplate, _root);
  _infoPanel->InitButtons();
  // Puts the new panel below at once, so that the first ShowPanel has somewhere to slide from.
  HidePanel(false);
  _infoPanel->SetSortingLayerAndOrder("OverField", kPanelOrder);
}

void InfoPanelController::ShowPanel(bool smoothly) {
  MovePanel(true, smoothly);
}

void InfoPanelController::HidePanel(bool smoothly) {
  MovePanel(false, smoothly);
}

void InfoPanelController::OnChangeCanvasSize() {
  if (_infoPanel) MovePanel(_infoPanel->IsShown(), false);
}

void InfoPanelController::MovePanel(bool isShown, bool smoothly) {
  if (!_infoPanel) return shell::Log::Assert();
  // The flag changes when the slide starts, so a panel on its way out already counts as hidden.
  _infoPanel->SetIsShown(isShown);
  const Vec2 position = isShown ? kZero : GetHiddenPosition();
  if (smoothly) {
    _infoPanel->MoveToLocalPosition(position, kSlideTime, {}, isShown ? Ease::OutBack : Ease::InBack);
  } else {
    _infoPanel->SetLocalPosition(position);
  }
}

// Below the screen, and below this place too: while the board is out of view the place is itself off the screen, and
// would bring the panel back with it.
Vec2 InfoPanelController::GetHiddenPosition() const {
  const SceneObject& panel = _infoPanel->Node();
  const Vec2 offScreen = App().MainScene()->GetLocalPositionOffScreenByDirection(panel, kDown);
  // The lower of two positions. With a place 200 high and a panel 160 high the second is -(200 +
  // 160) / 2 = -180: an off-screen y of -150 gives way to it, while -900 stands.
  return {offScreen.x, std::min(offScreen.y, -(_rectTransform->Size().y + panel.Size().y) / 2)};
}

}  // namespace game::hud
