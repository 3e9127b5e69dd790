/*
 * Draws one cell of the board and plays the flights of its prizes. Init picks the tile and hands
 * keys and rewards one by one to SetReward, which gives each a slot with a picture and a count and
 * records them in _rewardVisuals. The flights work on copies, so the cell itself is left as it
 * was. Init adds to the list without clearing it, so it expects a fresh view.
 */
#include "game/side_events/journey/board_cell_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/board/items/item.h"
#include "game/merge/merge_controller.h"
#include "game/orders/views/view_helpers.h"
#include "game/shell/audio/sound_manager.h"
#include "game/ui/dialogs/dialog.h"

namespace game::side_events {
namespace {

using profile::TypeReward;

// Indices into _tiles, so the order must match that of the sprites set there.
enum Tile { kEnergyTile, kCrystalTile, kPrizeTile, kKeyTile };

constexpr float kSlotsWidth = 160;
constexpr float kSlotsScale = 1.5f;
constexpr float kIconY = 28;
constexpr float kCountY = -30;
constexpr float kCrystalAngle = 0.8769447f / kRadiansPerDegree;
constexpr float kItemScale = 0.55f;
constexpr int kItemOrder = 10;

constexpr int kFlyingOrder = 100;
constexpr float kGrowTime = 0.2f;
constexpr float kRise = 150;
constexpr float kRiseTime = 0.5f;
constexpr float kFadeDelay = 0.4f;
constexpr float kFadeTime = 0.4f;

std::string CountText(int count) {
  return fmt::format("×{}", count);
}

}  // namespace

REGISTER_CLASS(BoardCellView);

void BoardCellView::Describe(Fields<BoardCellView>& fields) {
  fields.Required("_tile", &BoardCellView::_tile);
  fields.Required("_rewardIcon", &BoardCellView::_rewardIcon);
  fields.Required("_count", &BoardCellView::_count);
  fields.Required("_start", &BoardCellView::_start);
  fields.Required("_empty", &BoardCellView::_empty);
  // With no sprites here, Init leaves _empty on each cell but the start.
  fields.Optional("_tiles", &BoardCellView::_tiles);
  fields.Required("_key", &BoardCellView::_key);
  fields.Required("_star", &BoardCellView::_star);
  fields.Required("_energy", &BoardCellView::_energy);
  fields.Required("_crystals", &BoardCellView::_crystals);
}

void BoardCellView::Init(const BoardCell& cell, bool isStart) {
  _tile->SetSprite(isStart ? _start : _empty);
  if (!isStart && !cell.IsEmpty() && !_tiles.empty()) {
    // A list that is too short lends its last sprite: the key tile, 3, becomes 2 when there are
    // three.
    _tile->SetSprite(_tiles[std::min<size_t>(GetTileIndex(cell), _tiles.size() - 1)]);
  }
  _rewardIcon->Node().SetActive(!cell.IsEmpty());
  _count->Node().SetActive(!cell.IsEmpty());

  // Keys fill one slot whatever their number. The total is needed up front, as it already sets the
  // place and scale of the first slot.
  const int total = static_cast<int>(cell.rewards.size()) + (cell.keys > 0);
  int index = 0;
  if (cell.keys > 0) SetReward(index++, total, _key, cell.keys, nullptr);
  for (const BoardReward& reward : cell.rewards)
    SetReward(index++, total, GetRewardSprite(reward.type), reward.count, &reward);
}

int BoardCellView::GetTileIndex(const BoardCell& cell) {
  if (cell.keys > 0) return kKeyTile;
  if (cell.rewards.size() != 1) return kPrizeTile;
  const TypeReward type = cell.rewards.front().type;
  return type == TypeReward::Crystals ? kCrystalTile : type == TypeReward::Energy ? kEnergyTile : kPrizeTile;
}

Ref<Sprite> BoardCellView::GetRewardSprite(TypeReward type) const {
  return type == TypeReward::Energy ? _energy : type == TypeReward::Crystals ? _crystals : _star;
}

void BoardCellView::SetReward(int index, int total, Ref<Sprite> sprite, int count, const BoardReward* reward) {
  // The first slot uses the original icon and text, the later ones copies of them. The icon's
  // state is therefore set afresh below, or a copy could keep the hiding or the angle of slot 0.
  const Ref<Image> icon = index == 0 ? _rewardIcon : Instantiate(_rewardIcon, _rewardIcon->Node().Parent());
  const Ref<Text> text = index == 0 ? _count : Instantiate(_count, _count->Node().Parent());
  // Slots are centred on 0: two rewards stand at -40 and 40 with scale 0.75, three at about -53, 0
  // and 53 with scale 0.5.
  const float x = kSlotsWidth / total * (index - (total - 1) / 2.0f);
  const float scale = std::min(kSlotsScale / total, 1.0f);
  const auto place = [&](SceneObject& visual, float y, float ownScale) {
    visual.SetLocalPosition({x, y});
    visual.SetLocalScale(scale * ownScale);
    _rewardVisuals.emplace_back(visual);
  };

  const bool isItem = reward && reward->type == TypeReward::Custom;
  icon->Node().SetActive(!isItem);
  // An item's own picture replaces the icon. If the lookup finds no settings, only the count is
  // placed.
  if (!isItem) {
    icon->SetSprite(sprite);
    icon->Node().SetLocalAngle(sprite == _crystals ? kCrystalAngle : 0);
    place(icon->Node(), kIconY, 1);
  } else if (const auto settings =
                 merge::MergeController::Instance().GetItemSettings(reward->itemGroup, reward->itemName)) {
    const auto item = orders::CreateItemPicture(settings->GetSerializeData(), icon->Node().Parent());
    const auto dialog = Node().GetInParent<ui::Dialog>();
    item->SetSortingLayerAndOrder(dialog->GetSortingLayer(), dialog->GetSortingOrder() + kItemOrder);
    place(item->Node(), kIconY, kItemScale);
  }
  text->SetText(CountText(count));
  place(text->Node(), kCountY, 1);
}

Routine BoardCellView::PlayTakeRewardAnimation() {
  // A cell without content ends at once, so the caller need not check where the token stopped.
  if (_rewardVisuals.empty()) co_return;
  const Ref<SceneObject> clone = SceneObject::Create("FlyingCellReward", Node());
  for (const Ref<SceneObject>& visual : _rewardVisuals) Instantiate(visual, clone, true);
  co_await PlayFlyingRewardAnimation(clone, false);
}

Routine BoardCellView::PlayLapKeyAnimation() {
  const Ref<SceneObject> clone = SceneObject::Create("FlyingLapKey", Node());
  Instantiate(_rewardIcon, clone)->SetSprite(_key);
  Instantiate(_count, clone)->SetText(CountText(1));
  // The copied slot may be hidden, as on an empty start, or turned and shrunk by SetReward, so
  // each part is put back to the look of a single slot.
  for (const Ref<SceneObject>& part : clone->Children()) {
    part->SetLocalPosition({0, part->Get<Text>() ? kCountY : kIconY});
    part->SetLocalAngle(0);
    part->SetLocalScale(1);
    part->SetActive(true);
  }
  co_await PlayFlyingRewardAnimation(clone, true);
}

Routine BoardCellView::PlayFlyingRewardAnimation(Ref<SceneObject> clone, bool growsIn) {
  clone->SetParent(Node().Parent());
  // Turned off before the clone gets its own canvas, so that this one orders the whole flight.
  for (const Ref<Canvas>& inner : clone->GetAllInChildren<Canvas>(true)) inner->SetOverrideSorting(false);
  const auto dialog = Node().GetInParent<ui::Dialog>();
  const Ref<Canvas> canvas = clone->Add<Canvas>();
  canvas->SetLayerAndOrder(dialog->GetSortingLayer(), dialog->GetSortingOrder() + kFlyingOrder);
  clone->Add<CanvasGroup>()->SetBlocksRaycasts(false);
  shell::PlayCue("buy_crystal");

  if (growsIn) {
    const Vec2 scale = clone->LocalScale();
    clone->SetLocalScale(0);
    Tween::Scale(clone, scale, kGrowTime).Ease(Ease::OutBack).UnscaledTime();
    // Real time matches the unscaled tweens, so the flight keeps its pace when game time is slowed
    // or stopped.
    co_await Wait::RealSeconds(kGrowTime);
  }
  Tween::MoveLocalY(clone, clone->LocalPosition().y + kRise, kRiseTime).Ease(Ease::OutQuart).UnscaledTime();
  Tween::Alpha(clone, 0, kFadeTime).Delay(kFadeDelay).UnscaledTime();
  // The fade starts at 0.4 s, before the rise ends at 0.5 s, and is over at 0.8 s, when the clone
  // can go.
  co_await Wait::RealSeconds(kFadeDelay + kFadeTime);
  Destroy(clone);
}

}  // namespace game::side_events
