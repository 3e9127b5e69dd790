#pragma once

#include "game/orders/views/reward_item.h"

namespace engine {
class Text;
}
namespace game::board {
class Item;
}

namespace game::orders {

class RewardData;

// An item that an order pays. It goes into the box of pending items or, as a merge activity's extra, to that activity.
class CustomRewardItem : public RewardItem {
 public:
  static void Describe(Fields<CustomRewardItem>& fields);

  void Init(const RewardData& rewardData, int count);
  void ApplyRewards() override;
  void PlayTakeAnimation(float time) override;
  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;

 private:
  Ref<Text> _countText;
  Ref<board::Item> _item;
  int _count = 0;
};

}  // namespace game::orders
