#pragma once

#include "game/board/generators/bubble_item.h"

namespace game::board {

// Now and then a merge leaves a second copy of its result in a bubble. The player can burst it for crystals or an
// advertisement; left alone, it turns into a star. Its time runs only while the board is in view.
class BubbleController : public Object {
 public:
  // Seconds.
  static constexpr float LiveTime = 60;

  // Brings back the saved bubbles.
  BubbleController();

  void OnUpdate() { UpdateBubblesLiveTime(); }
  void OnEnableScreen() { _lockUpdateBubbles = false; }
  void OnDisableScreen();
  void PrepareForSave() const;

  // Oldest first.
  const std::vector<Ref<BubbleItem>>& GetBubbles() const { return _bubbles; }
  bool IsHaveBubble() const { return !_bubbles.empty(); }
  // Lets the item out onto the board; paying is up to the caller. False when the bubble has already gone.
  bool TryBurstBubble(Ref<BubbleItem> bubble);
  // Their time is up.
  void RemoveAllBubble();

 private:
  void BuildBubbles();
  void UpdateBubblesLiveTime();
  void RemoveBubblesIfNeed();
  void TryAddNewBubble(Ref<Item> item);
  bool CheckAvailableAddBewBubble(Ref<Item> item) const;
  void TryCreateAdditionalStar(Ref<Item> item);
  Ref<BubbleItem> CreateBubble(const BubbleItem::Data& data, bool smoothly);
  bool TryDetach(Ref<BubbleItem> bubble);
  bool TryRemoveBubble(Ref<BubbleItem> bubble);
  void AddStarItemInField(Ref<BubbleItem> bubble);
  void AddItemInGameField(Ref<Item> item, Ref<BubbleItem> bubble);

  std::vector<Ref<BubbleItem>> _bubbles;
  bool _lockUpdateBubbles = false;
};

}  // namespace game::board
