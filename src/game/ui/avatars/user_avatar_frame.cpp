/*
 * Puts a list of canvases on one sorting layer and stacks them by consecutive orders, in the order
 * of the list.
 */
#include "game/ui/avatars/user_avatar_frame.h"

#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "game/ui/sorted_view.h"

namespace game::ui {

REGISTER_CLASS(UserAvatarFrame);

void UserAvatarFrame::Describe(Fields<UserAvatarFrame>& fields) {
  fields.Required("_canvasesInFront", &UserAvatarFrame::_canvasesInFront);
}

void UserAvatarFrame::SetSortingLayerAndOrderFront(std::string_view layer, int order) {
  SetSortingLayerFront(layer);
  SetSortingOrderFront(order);
}

void UserAvatarFrame::SetSortingLayerFront(std::string_view layer) {
  for (const Ref<Canvas>& canvas : _canvasesInFront) MoveToLayer(*canvas, layer);
}

void UserAvatarFrame::SetSortingOrderFront(int order) {
  // Given 10 and three canvases, they get 10, 11 and 12. An empty list leaves everything as it is.
  for (const Ref<Canvas>& canvas : _canvasesInFront) canvas->SetOrder(order++);
}

}  // namespace game::ui
