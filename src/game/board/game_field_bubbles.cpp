/*
 * Shows the board's speech bubbles, one at a time. A request creates the bubble from its template,
 * fills in text or state, and then raises it, which measures it, shifts it into view and starts a
 * flight that ends in its destruction. While `_bubble` is alive, further requests are turned down,
 * so each caller has to cope with getting none. The public methods mostly choose a template, a
 * text and a position.
 */
#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/ui/layout/layout.h"
#include "game/board/cell.h"
#include "game/board/game_field.h"
#include "game/merge/game_helper.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/text/text_manager.h"
#include "game/ui/bubbles/factory_bubble.h"
#include "game/ui/bubbles/simple_bubble.h"

namespace game::board {

namespace {

constexpr int kTextMaxLevel = 22;
constexpr int kTextAnotherChest = 38;
constexpr int kTextFactoryEmpty = 451;
constexpr int kTextNotAccessible = 610;
constexpr int kTextFactoryBusy = 654;
constexpr int kTextWrongInput = 656;
constexpr int kTextFiller = 669;
constexpr int kTextPortal = 954;

// For the large bubbles, which must not cover what they speak of.
constexpr float kHighBubbleHeight = 200;
constexpr float kShowTime = 0.3f;
constexpr Vec2 kRise{0, 100};
constexpr float kRiseTime = 0.5f;
constexpr float kReadingTime = 0.9f;

void MakeSafeHorizontalPositionInDummy(const SceneObject& area, SceneObject& bubble) {
  const Rect room = area.WorldRect();
  const Rect rect = bubble.WorldRect();
  // In a room from 0 to 100, a bubble from -10 to 30 moves by 10, one from 80 to 120 by -20, and
  // one that fits by 0. The left edge is tested first, so a bubble that sticks out on both sides
  // is aligned to the left.
  const float shift = rect.min.x < room.min.x ? room.min.x - rect.min.x : std::min(0.0f, room.max.x - rect.max.x);
  bubble.SetWorldPosition(bubble.WorldPosition() + kRight * shift);
}

}  // namespace

Vec2 GameField::GetPositionAboveCell(Ref<Item> item, float height) const {
  // Bubbles are children of the over-board layer, so the cell's world position is converted to
  // that layer's space before the height is added. The item must lie in a cell.
  return _overGameFieldLayer->ToLocal(item->GetCell()->Node().WorldPosition()) + kUp * height;
}

Ref<ui::Bubble> GameField::CreateBubble(std::string_view name, NodeRef anchor, Vec2 position) {
  // Relies on the ref testing false once the bubble is destroyed at the end of its flight. A
  // caller that gets a bubble must go on to `RaiseBubble`, because that is what schedules the
  // destruction.
  if (_bubble) return nullptr;
  _bubble = Assets::Instantiate<ui::Bubble>(fmt::format("Interface/Bubbles/{}", name), anchor);
  _bubble->Init();
  _bubble->SetSortingLayerAndOrder(_bubbleLayer.name, _bubbleLayer.order);
  _bubble->SetLocalPosition(position, false);
  return _bubble;
}

// Call it once the bubble has its text: only then is its width known.
void GameField::RaiseBubble(bool needMakeSafePosition) {
  // The callbacks below capture this copy, so they keep to this bubble whatever `_bubble` holds by
  // then.
  const Ref<ui::Bubble> bubble = _bubble;
  // Hidden at once first, so that the animated show starts from the hidden state.
  bubble->Hide(false);
  bubble->Show(true, kShowTime);
  // The position fixes below measure the bubble's rectangle, which must already fit the new text.
  Layout::RebuildNow(bubble->Node());
  if (needMakeSafePosition) merge::GameHelper::MakeSafeHorizontalPositionForBubble(_rectTransform, bubble->Node());
  if (bubble.Is<ui::FactoryBubble>()) MakeSafeHorizontalPositionInDummy(*_overGameFieldLayer, bubble->Node());

  // Second half of the flight: the bubble waits for the reading time, then rises again while it
  // fades. Together with the first rise that takes 0.5 + 0.9 + 0.5 = 1.9 and covers 200 units.
  const auto leave = [bubble] {
    // The position is read when this runs, after the first rise, so the second rise adds to it.
    bubble->SetLocalPosition(bubble->Node().LocalPosition() + kRise, true, kRiseTime, kReadingTime, {});
    bubble->Hide(true, kRiseTime, kReadingTime, Unowned([bubble] { Destroy(bubble->Node()); }));
  };
  // Must follow the position fixes, since the target is computed from where the bubble stands now.
  bubble->SetLocalPosition(bubble->Node().LocalPosition() + kRise, true, kRiseTime, 0, Unowned(leave));
}

Ref<ui::SimpleBubble> GameField::CreateSimpleBubble(std::string_view name, NodeRef anchor, Vec2 position,
                                                    const std::optional<std::string>& text, bool needMakeSafePosition) {
  const Ref<ui::Bubble> bubble = CreateBubble(name, anchor, position);
  if (!bubble) return nullptr;
  const Ref<ui::SimpleBubble> simple = bubble.As<ui::SimpleBubble>();
  // Without a text the template keeps its own content.
  if (simple && text) simple->SetText(*text);
  RaiseBubble(needMakeSafePosition);
  return simple;
}

Ref<ui::SimpleBubble> GameField::CreateSimpleBubble(NodeRef anchor, Vec2 position, int textId) {
  return CreateSimpleBubble(anchor, position, shell::GetText(textId));
}

Ref<ui::SimpleBubble> GameField::CreateSimpleBubble(NodeRef anchor, Vec2 position, const std::string& text) {
  return CreateSimpleBubble("SimpleBubble", anchor, position, text, true);
}

Ref<ui::SimpleBubble> GameField::CreateBoardFull(NodeRef anchor, Vec2 position) {
  const Ref<ui::SimpleBubble> bubble = CreateSimpleBubble("BoardFull", anchor, position, std::nullopt, true);
  // The cue sounds only if the bubble really appeared, so repeated attempts on a full board do not
  // repeat it while a bubble is up.
  if (bubble) shell::PlayCue("board_full");
  return bubble;
}

void GameField::CreateNotEmptyCellBubble() {
  CreateBoardFull(_overGameFieldLayer, kZero);
}

void GameField::CreateNotAccessibleBubble() {
  CreateSimpleBubble(_overGameFieldLayer, kZero, kTextNotAccessible);
}

void GameField::OpeningAnotherChestBubble() {
  CreateSimpleBubble(_overGameFieldLayer, kZero, kTextAnotherChest);
}

void GameField::CreateMaxLevelItemsBubble(Ref<Item> item) {
  CreateSimpleBubble(_overGameFieldLayer, GetPositionAboveCell(item), kTextMaxLevel);
  shell::PlayCue("max_level_items");
}

void GameField::CreateNewItemBubble(Ref<Item> item) {
  CreateSimpleBubble("NewItem", _overGameFieldLayer, GetPositionAboveCell(item), std::nullopt, true);
  shell::PlayCue("new_item");
}

void GameField::CreateLuckBubble(Ref<Item> item) {
  shell::PlayCue("fortune");
  CreateSimpleBubble("BubbleLuck", _overGameFieldLayer, GetPositionAboveCell(item), std::nullopt, true);
}

void GameField::CreateSuperLuckBubble(Ref<Item> item) {
  shell::PlayCue("fortune");
  CreateSimpleBubble("BubbleSuperLuck", _overGameFieldLayer, GetPositionAboveCell(item), std::nullopt, true);
}

void GameField::CreateFillerBubble(int count, Vec2 worldPosition) {
  const Vec2 position = _overGameFieldLayer->ToLocal(worldPosition) + kUp * kBubbleHeight;
  CreateSimpleBubble("FillerBubble", _overGameFieldLayer, position,
                     fmt::format("{0} +{1}", shell::GetText(kTextFiller), count), true);
}

void GameField::CreatePortalBubble(Ref<Item> item) {
  // Only the height follows the item; x stays at the layer's origin, so no sideways correction is
  // asked for.
  const Vec2 position{0, GetPositionAboveCell(item, kHighBubbleHeight).y};
  CreateSimpleBubble("PortalBubble", _overGameFieldLayer, position, shell::GetText(kTextPortal), false);
}

void GameField::CreateFactoryBubble(Ref<Item> item, int textId, void (ui::FactoryBubble::*enableState)()) {
  const Ref<ui::FactoryBubble> bubble =
      CreateBubble("FactoryBubble", _overGameFieldLayer, GetPositionAboveCell(item, kHighBubbleHeight))
          .As<ui::FactoryBubble>();
  // None also when another bubble is showing, in which case that one must not be raised again.
  if (!bubble) return;
  // Text and state both come before the raise, which measures the bubble as it then is.
  bubble->SetText(textId);
  (*bubble.*enableState)();
  RaiseBubble(true);
}

void GameField::CreateFactoryIEmpty(Ref<Item> item) {
  CreateFactoryBubble(item, kTextFactoryEmpty, &ui::FactoryBubble::EnableFirstState);
}

void GameField::CreateFactoryIsBusy(Ref<Item> item) {
  CreateFactoryBubble(item, kTextFactoryBusy, &ui::FactoryBubble::EnableSecondState);
}

void GameField::CreateNotAvailableFactory(Ref<Item> item) {
  CreateFactoryBubble(item, kTextWrongInput, &ui::FactoryBubble::EnableThirdState);
}

void GameField::CheckNewItem(Ref<Item> item) {
  if (!item->IsNewItem()) return;
  // Cleared before the bubble is requested, so an item is announced at most once, even if another
  // bubble is in the way.
  item->SetIsNewItem(false);
  CreateNewItemBubble(item);
}

}  // namespace game::board
