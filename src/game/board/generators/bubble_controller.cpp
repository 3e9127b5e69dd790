/*
 * Owns the list of live bubbles, from loading or a merge until each one is burst or runs out of
 * time. A merge on the main board may add a bubble, updates count the time down, and the ending
 * puts either the sealed item or a star on the board. Both endings pass through TryDetach, so a
 * bubble can end just once. Hiding the screen stops the countdown and stores the bubbles.
 */
#include "game/board/generators/bubble_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/merge/game_helper.h"
#include "game/merge/merge_controller.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/list_extensions.h"

namespace game::board {
namespace {

constexpr std::string_view kBubbleTemplate = "Scene/Screens/Game/GameField/Bubble";
constexpr size_t kMaxCountBubbles = 2;
constexpr int kMinUserLevel = 104;
constexpr int kMinMergeLevel = 3;

// A chance is the highest of the draws from 0 to 100 that wins.
constexpr int kChancePerLevel = 5;
constexpr int kMaxChance = 30;
constexpr int kStarChance = 20;

constexpr float kRestAfterCreation = 0.5f;
constexpr float kStarShowTime = 0.4f;
constexpr int kReleasedItemOrder = 10;

// Both ends count, so a chance of 20 wins on 21 of the 101 values, and a chance of 0 would still
// win on a draw of 0. Callers must rule out hopeless cases themselves.
bool Wins(int chance) {
  return Random::Range(0, 101) <= chance;
}

Ref<ItemSettings> StarItem() {
  return merge::MergeController::Instance().GetItemSettings("01_star", "01_star_01");
}

void PlayCueIfInView(std::string_view cue) {
  if (BoardScreen().IsEnable()) shell::PlayCue(cue);
}

}  // namespace

// Saved bubbles with no time left turn into stars here, without waiting for the first update.
BubbleController::BubbleController() {
  BuildBubbles();
  MainBoard().OnMerge.Add({this, &BubbleController::TryAddNewBubble});
  RemoveBubblesIfNeed();
}

void BubbleController::BuildBubbles() {
  for (const std::string& text : Player().GetMainGameField().GetBubbleData()) {
    if (const std::optional<BubbleItem::Data> data = BubbleItem::ParseData(text)) {
      const Ref<BubbleItem> bubble = CreateBubble(*data, false);
      // The saved text holds no position, so a restored bubble gets a random one.
      bubble->Node().SetLocalPosition(bubble->GetRandomAvailableLocalPosition());
    }
  }
}

void BubbleController::PrepareForSave() const {
  std::vector<std::string> texts;
  for (const Ref<BubbleItem>& bubble : _bubbles) texts.push_back(bubble->Serialize());
  Player().GetMainGameField().SetBubbleData(std::move(texts));
}

void BubbleController::OnDisableScreen() {
  // Stays set until OnEnableScreen, and holds back expiry as well as the countdown.
  _lockUpdateBubbles = true;
  PrepareForSave();
}

void BubbleController::UpdateBubblesLiveTime() {
  if (_lockUpdateBubbles) return;
  for (const Ref<BubbleItem>& bubble : _bubbles) bubble->IncrementLiveTime(Time::Delta());
  RemoveBubblesIfNeed();
}

void BubbleController::RemoveBubblesIfNeed() {
  // Walks a copy, because TryRemoveBubble erases from the list itself. The newest go first.
  for (const Ref<BubbleItem>& bubble : std::vector(_bubbles.rbegin(), _bubbles.rend())) {
    if (bubble->GetLiveTime() <= 0) TryRemoveBubble(bubble);
  }
}

// Ends because each pass takes the last bubble off the list.
void BubbleController::RemoveAllBubble() {
  while (IsHaveBubble()) TryRemoveBubble(_bubbles.back());
}

bool BubbleController::CheckAvailableAddBewBubble(Ref<Item> item) const {
  const Ref<ItemSettings> settings = item->ItemSettings();
  const auto holdsSame = [&](const Ref<BubbleItem>& bubble) { return bubble->Item()->ItemSettings() == settings; };
  if (item->GetTypeItem() != TypeItem::Chip || _bubbles.size() >= kMaxCountBubbles) return false;
  if (std::ranges::any_of(_bubbles, holdsSame) || Player().GetUserLevel() < kMinUserLevel) return false;

  // Merge level 3 is one step and gives a chance of 5, level 8 gives 30, and higher levels stay at
  // 30. Below level 3 there is no draw.
  const int steps = merge::MergeController::Instance().GetMergeLevel(settings) - kMinMergeLevel + 1;
  if (steps <= 0 || !Wins(std::min(steps * kChancePerLevel, kMaxChance))) return false;
  return MainBoard().CheckNeedItemForCompleteTheTask(settings) ||
         MainBoard().CheckNeedItemForCompleteTheTaskInTheFuture(settings);
}

// The merged item stays on the board; the bubble is built from its record. The position is set
// first because the bounce starts from it. The move to an empty cell then cancels the bounce,
// which therefore plays out just when the board is full.
void BubbleController::TryAddNewBubble(Ref<Item> item) {
  if (!CheckAvailableAddBewBubble(item)) return;
  const Ref<BubbleItem> bubble = CreateBubble({LiveTime, item->GetSerializeData()}, true);
  bubble->SetGlobalPosition(item->GetGlobalPosition());
  bubble->PlayBounce();
  bubble->TryMoveToEmptyCell();
  TryCreateAdditionalStar(item);
}

void BubbleController::TryCreateAdditionalStar(Ref<Item> item) {
  // SpawnItem would tell the player that the board is full, so the free cell is checked first.
  if (Wins(kStarChance) && MainBoard().IsHaveEmptyCells()) MainBoard().SpawnItem(item, StarItem()->GetSerializeData());
}

Ref<BubbleItem> BubbleController::CreateBubble(const BubbleItem::Data& data, bool smoothly) {
  MainGameField& board = MainBoard();
  const Ref<BubbleItem> bubble = Assets::Instantiate<BubbleItem>(kBubbleTemplate, board.GetOverGameFieldLayer());
  board.AddBubble(bubble);
  // Creates the item inside, which the sorting call below also reorders.
  bubble->Init(data);
  bubble->SetSortingLayerAndOrder(board.OverGameFieldLayerName(), board.OverGameFieldSortingOrder());
  if (smoothly) bubble->Show();
  PlayCueIfInView("create_bubble");
  bubble->SetIgnoreTime(kRestAfterCreation);
  // PrepareForSave writes what is in this list, so the bubble joins it before the save.
  _bubbles.push_back(bubble);
  BoardScreen().Save(true);
  return bubble;
}

// Being in the list is the proof that a bubble is still alive; a second call for the same one
// returns false. Remove only starts the shrinking, so callers can still read the position and
// sorting of the bubble afterwards.
bool BubbleController::TryDetach(Ref<BubbleItem> bubble) {
  if (!shell::ListExtensions::TryRemove(_bubbles, bubble)) return false;
  MainBoard().RemoveBubble(bubble);
  bubble->Remove();
  return true;
}

bool BubbleController::TryBurstBubble(Ref<BubbleItem> bubble) {
  if (!TryDetach(bubble)) return false;
  PlayCueIfInView("burst_bubble");
  // The item has to leave the bubble before the shrinking ends, or it would be destroyed along
  // with it.
  bubble->Item()->SetParent(MainBoard().GetOverGameFieldLayer());
  bubble->Item()->SetMode(TypeMode::Default);
  AddItemInGameField(bubble->Item(), bubble);
  return true;
}

// The sealed item is left inside and goes with the bubble; the star takes its place.
bool BubbleController::TryRemoveBubble(Ref<BubbleItem> bubble) {
  if (!TryDetach(bubble)) return false;
  AddStarItemInField(bubble);
  return true;
}

void BubbleController::AddStarItemInField(Ref<BubbleItem> bubble) {
  const Ref<ItemSettings> settings = StarItem();
  const Ref<Item> star = Instantiate(merge::GameHelper::LoadItem(settings), MainBoard().GetOverGameFieldLayer());
  star->SetGlobalPosition(bubble->Dummy()->WorldPosition());
  star->Init(TypeItem::Star, settings->GetGroupName(), settings->GetSettingName());
  star->Hide(false);
  star->Show(true, kStarShowTime);
  AddItemInGameField(star, bubble);
}

// The bubble's position picks the nearest empty cell, and AddItem raises the box event if there is
// none. The raised order keeps the item in front of the shrinking bubble.
void BubbleController::AddItemInGameField(Ref<Item> item, Ref<BubbleItem> bubble) {
  item->SetSortingLayerAndOrder(bubble->GetSortingLayer(), bubble->GetSortingOrder() + kReleasedItemOrder);
  MainBoard().AddItem(item, bubble->GetGlobalPosition());
  BoardScreen().Save(true);
}

}  // namespace game::board
