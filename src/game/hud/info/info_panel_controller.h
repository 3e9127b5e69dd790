#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::board {
class BubbleItem;
class Cell;
}  // namespace game::board

namespace game::hud {

class InfoPanel;

// The place of the info panel under the board. It makes the panel at the first selection, and slides it up for what
// is selected and down when nothing is.
class InfoPanelController : public Component {
 public:
  static void Describe(Fields<InfoPanelController>& fields);

  Ref<SceneObject> rectTransform() const { return _rectTransform; }
  // None until something has been selected.
  Ref<hud::InfoPanel> InfoPanel() const { return _infoPanel; }

  // Given none, these hide the panel.
  void SelectCell(Ref<board::Cell> cell);
  void SelectBubbleItem(Ref<board::BubbleItem> bubbleItem);

  void ShowPanel(bool smoothly);
  void HidePanel(bool smoothly);
  void OnChangeCanvasSize();

 private:
  void Select(bool hasContent, FunctionView<void()> fill);
  void CreateInfoPanel();
  void MovePanel(bool isShown, bool smoothly);
  Vec2 GetHiddenPosition() const;

  Ref<SceneObject> _rectTransform;
  Ref<SceneObject> _root;
  Ref<hud::InfoPanel> _infoPanel;
};

}  // namespace game::hud
