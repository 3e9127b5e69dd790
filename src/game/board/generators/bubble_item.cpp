/*
 * Runs a single bubble: the item inside, its remaining time, and the way it floats, is dragged and
 * reacts to a press. Init has to come first, since it creates the item and records the size and
 * scale that the rest relies on. Separate tweens drive the root's scale for appearing and
 * vanishing, the node's scale for presses, and the position, so these can overlap without
 * cancelling one another. Movement targets are clamped to the board's upper layer.
 */
#include "game/board/generators/bubble_item.h"

#include <algorithm>
#include <array>

#include "engine/core/class_registry.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/board/cell.h"
#include "game/board/generators/bubble_controller.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/views/freeze_clock.h"
#include "game/merge/game_helper.h"
#include "game/merge/merge_controller.h"
#include "game/shell/helpers/dictionary_extensions.h"

namespace game::board {
namespace {

namespace DictionaryExtensions = shell::DictionaryExtensions;

// Used in a whole-number division, so leftover stars are dropped.
constexpr int kStarsPerCrystal = 4;
constexpr float kItemScale = 0.9f;
// The item is seen through the bubble's skin.
constexpr int kItemOrder = -5;
constexpr int kDraggedOrder = 200;
constexpr float kShowTime = 0.4f;

constexpr float kBounceDistance = 125;
constexpr float kGlideTime = 1;
constexpr float kSlideTime = 0.5f;
constexpr float kThrowFactor = 4;
constexpr float kRestAfterDrag = 0.2f;

struct ScaleStep {
  float scale;
  float time;
};
constexpr ScaleStep kPress{0.9f, 0.2f};
// The last step returns to scale 1, so the bubble ends at its initial size.
constexpr std::array<ScaleStep, 3> kWobble{{{1.1f, 0.2f}, {0.95f, 0.15f}, {1, 0.1f}}};

}  // namespace

REGISTER_CLASS(BubbleItem);

void BubbleItem::Describe(Fields<BubbleItem>& fields) {
  fields.Required("_root", &BubbleItem::_root);
  fields.Required("_dummy", &BubbleItem::_dummy);
  fields.Required("_button", &BubbleItem::_button);
  fields.Required("_canvas", &BubbleItem::_canvas);
  fields.Required("_freezeClock", &BubbleItem::_freezeClock);
}

// The item is stored as text inside the record's text, hence the second Deserialize. The catalogue
// is asked first, so CreateItem is not given an item it cannot look up.
std::optional<BubbleItem::Data> BubbleItem::ParseData(std::string_view text) {
  const shell::Record record = DictionaryExtensions::Deserialize(text);
  const std::string* item = record.Find("itemData");
  if (!item || !merge::MergeController::Instance().FindItemSettings(*item)) return std::nullopt;
  Data data{.itemData = DictionaryExtensions::Deserialize(*item)};
  DictionaryExtensions::TryGetDoubleValue(record, "liveTime", data.liveTime);
  return data;
}

shell::Record BubbleItem::GetSerializeData() const {
  return {{"liveTime", shell::ValueText::Format(_liveTime)}, {"itemData", _item->Serialize()}};
}

std::string BubbleItem::Serialize() const {
  return DictionaryExtensions::Serialize(GetSerializeData());
}

void BubbleItem::Init(const Data& data) {
  _liveTime = data.liveTime;
  _size = Node().Size();
  _initScale = Node().LocalScale();
  ListenTo(_button);
  CreateItem(data.itemData);
  // Takes no time off; it just makes the clock show the restored time.
  IncrementLiveTime(0);
}

void BubbleItem::CreateItem(const shell::Record& itemData) {
  _item = Instantiate(merge::GameHelper::LoadItem(itemData), _dummy);
  _item->SetLocalPosition(kZero);
  _item->Init(itemData);
  _item->SetScale(kItemScale);
  // While sealed, the item is out of play; TryBurstBubble puts it back into the default mode.
  _item->SetMode(TypeMode::NotInteractive);
}

int BubbleItem::GetCostBurst() const {
  // 10 stars cost 2 crystals. 3 stars would divide to 0, so the price is raised to 1.
  return std::max(1, _item->ItemSettings()->GetCountStar() / kStarsPerCrystal);
}

// Time stops at 0, which RemoveBubblesIfNeed takes as the end. With 30 of the 60 seconds left the
// clock fades to 0.5.
void BubbleItem::IncrementLiveTime(float seconds) {
  if (_lockUpdateTime) return;
  _liveTime = std::max(0.0, _liveTime - seconds);
  _freezeClock->SetFade(static_cast<float>(_liveTime) / BubbleController::LiveTime);
}

void BubbleItem::Show() {
  _root->SetLocalScale(0);
  _scaleRootLtd = Tween::Scale(_root, 1, kShowTime).Ease(Ease::OutBack);
}

// Listeners hear of it before the shrinking starts. Cancelling the growth keeps the two from
// pulling at the same scale, and the node lives on until the shrinking is done.
void BubbleItem::Remove() {
  OnRemove.Raise();
  _scaleRootLtd.Cancel();
  _scaleRootLtd = Tween::Scale(_root, 0, kShowTime).Ease(Ease::InBack).OnComplete({this, [this] { Destroy(Node()); }});
}

const std::string& BubbleItem::GetSortingLayer() const {
  return _canvas->Layer();
}

int BubbleItem::GetSortingOrder() const {
  return _canvas->Order();
}

void BubbleItem::SetSortingLayerAndOrder(std::string_view layer, int order) {
  _canvas->SetLayerAndOrder(layer, order);
  // The item moves along with the bubble's order: a bubble at 200 has its item at 195. It needs
  // the item, so Init must have run.
  _item->SetSortingLayerAndOrder(layer, order + kItemOrder);
}

Vec2 BubbleItem::GetReach() const {
  // In a layer 1000 wide, a bubble 200 wide can move 400 either way from the middle.
  return (MainBoard().SizeOverGameFieldLayer() - _size) / 2;
}

Vec2 BubbleItem::ConvertToAvailablePosition(Vec2 position) const {
  return Min(Max(position, -GetReach()), GetReach());
}

Vec2 BubbleItem::GetRandomAvailableLocalPosition() const {
  const Vec2 reach = GetReach();
  return {Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)};
}

void BubbleItem::MoveToAvailableLocalPosition(Vec2 position, float time) {
  // A new move replaces the one under way, so the latest target wins.
  _moveLtd.Cancel();
  _moveLtd = Tween::MoveLocal(this, ConvertToAvailablePosition(position), time).Ease(Ease::OutQuart);
}

void BubbleItem::PlayBounce() {
  const bool mayGoRight = Random::Range(-1, 1) < 0;
  const bool goesUp = Random::Range(-1, 1) < 0;
  // The outcomes are up and right, up and left, or level to the left; there is no level move to
  // the right. Each axis moves 125, so a slanted bounce covers about 177 units before clamping.
  const Vec2 direction = (mayGoRight && goesUp ? kRight : kLeft) + (goesUp ? kUp : kZero);
  MoveToAvailableLocalPosition(Node().LocalPosition() + direction * kBounceDistance, kGlideTime);
}

void BubbleItem::TryMoveToEmptyCell() {
  // With no empty cell, the movement already under way carries on.
  if (const Ref<Cell> cell = MainBoard().GetNearestEmptyCell(GetGlobalPosition())) {
    MoveToAvailableLocalPosition(Node().Parent()->ToLocal(cell->Node().WorldPosition()), kSlideTime);
  }
}

void BubbleItem::SetGlobalPosition(Vec2 position) {
  // A running glide would otherwise keep overwriting the position given here.
  _moveLtd.Cancel();
  Node().SetWorldPosition(position);
}

void BubbleItem::OnStartDrag() {
  // The clamping and the glides work in this layer's local space, so the bubble has to be its
  // child.
  Node().SetParent(MainBoard().GetOverGameFieldLayer());
  SetSortingLayerAndOrder(MainBoard().OverGameFieldLayerName(), kDraggedOrder);
}

void BubbleItem::OnEndDrag() {
  SetIgnoreTime(kRestAfterDrag);
  const Vec2 position = Node().LocalPosition();
  // Clamping leaves a position inside the layer unchanged, which makes this a test for being
  // inside. A bubble dropped inside glides on from the throw; one dropped outside is pulled back
  // to the edge.
  ConvertToAvailablePosition(position) == position ? PlaySlowMotion()
                                                   : MoveToAvailableLocalPosition(position, kSlideTime);
}

// The bubble trails the finger, so the gap between them is the way it was thrown.
void BubbleItem::PlaySlowMotion() {
  const Vec2 position = Node().LocalPosition();
  const Vec2 finger = Node().Parent()->ToLocal(Input::PointerWorldPosition());
  // With the bubble at 100 and the finger at 130, the target is 100 + 30 * 4 = 220, cut off at the
  // layer's edge. A finger that has come to rest on the bubble leaves no gap and so no throw.
  MoveToAvailableLocalPosition(position + (finger - position) * kThrowFactor, kGlideTime);
}

void BubbleItem::OnPointerDown(const PointerEvent&) {
  _scaleLtd.Cancel();
  // Scales from the initial size, not the current one, so quick repeated presses do not add up.
  _scaleLtd = Tween::Scale(this, _initScale * kPress.scale, kPress.time);
}

void BubbleItem::OnPointerUp(const PointerEvent&) {
  PlayWobble(0);
}

// Each step starts the next when it completes: 1.1, 0.95, then 1, in 0.45 s altogether. The call
// after the last step finds nothing left and returns.
void BubbleItem::PlayWobble(size_t step) {
  if (step == kWobble.size()) return;
  _scaleLtd.Cancel();
  _scaleLtd =
      Tween::Scale(this, _initScale * kWobble[step].scale, kWobble[step].time).OnComplete({this, [this, step] {
                                                                                             PlayWobble(step + 1);
                                                                                           }});
}

}  // namespace game::board
