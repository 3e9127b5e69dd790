#include "game/orders/views/view_helpers.h"

#include "game/board/items/item.h"
#include "game/merge/game_helper.h"

namespace game::orders {

Ref<board::Item> CreateItemPicture(const shell::Record& itemData, NodeRef parent) {
  const Ref<board::Item> prefab = merge::GameHelper::LoadItem(itemData);
  if (!prefab) return nullptr;
  const Ref<board::Item> item = Instantiate(prefab, parent);
  item->Init(itemData);
  item->SetMode(board::TypeMode::NotInteractive);
  item->EnableBlockRayCast(false);
  return item;
}

void Pop(Tween& ltd, NodeRef target, bool isShown, bool smoothly, float time, float delay, Action onComplete) {
  ltd.Cancel();
  const float scale = isShown ? 1 : 0;
  if (smoothly) {
    ltd = Tween::Scale(target, scale, time).Delay(delay).Ease(isShown ? Ease::OutBack : Ease::InBack);
    ltd.OnComplete(onComplete);
  } else {
    target->SetLocalScale(scale);
    onComplete();
  }
}

}  // namespace game::orders
