#pragma once

#include "game/orders/views/reward_item.h"

namespace engine {
class Text;
}
namespace game::ui {
class GameItem;
}

namespace game::orders {

// The stars that an order pays. The order itself grants them; the star panel shows them once this view's star has
// landed.
class StarRewardItem : public RewardItem {
 public:
  static void Describe(Fields<StarRewardItem>& fields);

  void SetCount(int count);
  void PlayTakeAnimation(float time) override;
  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;

 private:
  Ref<ui::GameItem> _starItem;
  Ref<Text> _countText;
};

}  // namespace game::orders
